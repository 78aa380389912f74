#pragma once
// The "M" command's dump: every field help text is posted as a message, each
// one twice in a row; dismissing a posted text (Enter or Help) posts the next.

// Posts the first text of the dump (its completion routine posts the rest);
// returns how many texts the dump holds.
int startMessageDump();
