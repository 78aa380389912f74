/*
 * Defines the one shared table of command slots.
 */
#include "simcmd/command_backends.h"

// The empty braces set every function pointer slot to null.
CommandBackends commandBackends = {};
