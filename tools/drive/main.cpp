/*
 * Hands the program's arguments to serveCommands, with Driver as the type it serves.
 */
#include "tools/drive/Driver.h"

int main(int count, char** arguments)
{
    return serveCommands<Driver>(count, arguments);
}
