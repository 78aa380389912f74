// kv42demo: the desktop demonstration of the KV42 sailplane computer.
#include <wx/app.h>

int main(int argc, char** argv) { return wxEntry(argc, argv); }
