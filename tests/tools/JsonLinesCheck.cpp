// json-lines-check SCHEMA: reads JSON lines on standard input and checks each
// against the schema. Exit status 0 when there was at least one line and every
// line parsed and conformed; 1 otherwise, with the problems on standard error.
#include "JsonSchemaCheck.h"

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: json-lines-check SCHEMA < lines\n";
        return 2;
    }
    std::ifstream schemaFile(argv[1]);
    if (!schemaFile) {
        std::cerr << "json-lines-check: cannot open " << argv[1] << '\n';
        return 2;
    }
    const bpu::test::JsonSchemaCheck check(nlohmann::json::parse(schemaFile));
    std::size_t lines = 0;
    bool conforming = true;
    for (std::string line; std::getline(std::cin, line);) {
        ++lines;
        nlohmann::json value;
        try {
            value = nlohmann::json::parse(line);
        } catch (const nlohmann::json::exception& error) {
            std::cerr << "line " << lines << ": not JSON (" << error.what() << "): " << line << '\n';
            conforming = false;
            continue;
        }
        for (const std::string& problem : check.problems(value)) {
            std::cerr << "line " << lines << ": " << problem << "\n  in: " << line << '\n';
            conforming = false;
        }
    }
    if (lines == 0) std::cerr << "json-lines-check: no line to check\n";
    return conforming && lines > 0 ? 0 : 1;
}
