/*
 * Hands the program's arguments to serveCommands, with Probe as the type it serves.
 */
#include "tools/probe/Probe.h"

int main(int count, char** arguments)
{
    return serveCommands<Probe>(count, arguments);
}
