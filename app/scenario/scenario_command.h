// The scenario mode of the headless renderer:
//
//   kelvaro-render --scenario FILE [--assets FOLDER] [--data FOLDER] [--lang ja|en]
//
// Reads the scenario (scenario.h, docs/scenarios.md), starts the application on a headless GL context
// with a scripted file picker, imports finishing in the frame they are answered, and plays the scenario.
// Returns the program's exit status: 0 when every step ran, 1 when the scenario does not parse, the
// application cannot start or a step fails (with the message on `errors`), 2 for a command line it does
// not understand (with the usage).
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kelvaro {

// `arguments` are the program's arguments after its name, among them "--scenario" (or "--help", which
// prints the usage on standard output and returns 0).
int RunScenarioCommand(const std::vector<std::string>& arguments, std::ostream& errors);

// The scenario mode's usage, every option with a line of its own.
const char* ScenarioUsageText();

}  // namespace kelvaro
