#pragma once
// restool's commands. Each command lives in a file of its own and registers
// itself with a RestoolCommandRegistrar at start-up:
//
//   static int Run(int argc, char** argv);  // argv[0] is the command's name
//   static RestoolCommandRegistrar reg("name", "ARGS...", "what it does", Run);
//
// A command returns the process status: 0 on success, 1 after printing an
// error with RestoolFail.

#include <string>
#include <vector>

using RestoolCommandFunction = int (*)(int argc, char** argv);

struct RestoolCommand {
    std::string name;
    std::string arguments;
    std::string summary;
    RestoolCommandFunction run;
};

std::vector<RestoolCommand>& RestoolCommands();

struct RestoolCommandRegistrar {
    RestoolCommandRegistrar(const char* name, const char* arguments, const char* summary, RestoolCommandFunction run);
};

// Prints "restool: <message>" to standard error; returns 1.
int RestoolFail(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Prints the usage line of one command; returns 1.
int RestoolUsage(const char* command);

// "TYPE" or "TYP" as a resource type code; 0 when it is not one.
long RestoolParseType(const std::string& text);
// A positive decimal resource number; false when it is not one.
bool RestoolParseNumber(const std::string& text, int* number);
