// The simulation commands "L file.NDB" and "Q D" act on the point database.
#include "core/registry.h"
#include "navdata/ndbload.h"
#include "simcmd/command_backends.h"

namespace {

void bindDatabaseCommands() {
    commandBackends.loadNavigationDatabase = LoadNDBfile;
    commandBackends.reloadPointDatabase = ReloadPointDatabase;
}

const bool databaseCommandsBound = (bindDatabaseCommands(), true);
KV42_ON_RESET(bindDatabaseCommands);

}  // namespace
