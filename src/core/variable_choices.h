#pragma once
// The choice lists of the choice variables (Choice and MultiLingualChoice
// types), installed after the variables have been put back to their
// definitions.
struct NAV_Variable;

// Number of entries in the choice list of var (0 when it has none).
int choiceCount(const NAV_Variable* var);
// Installs every choice list (a reset of the wiring table, after resetVariables).
void installVariableChoices();
