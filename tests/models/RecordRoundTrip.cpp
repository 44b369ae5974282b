#include "RecordRoundTrip.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace record_round_trip {

std::string RecordName(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // The records' own namespace says nothing in a test's name, inside template arguments neither.
    const std::string space = "MAVO3::Server::Domain::Models::";
    for (auto at = name.find(space); at != std::string::npos; at = name.find(space)) name.erase(at, space.size());
    return name;
}

void RegisterChecks(const std::string& record, void (*everyField)(), void (*defaults)(), void (*layout)(),
                    const char* file, int line) {
    // Test filters split at ':', so a nested record's "::" becomes '_' in the suite's name.
    std::string suite = "RecordRoundTrip/" + record;
    for (auto at = suite.find("::"); at != std::string::npos; at = suite.find("::")) suite.replace(at, 2, "_");
    const auto add = [&](const char* check, void (*run)()) {
        ::testing::RegisterTest(suite.c_str(), check, record.c_str(), nullptr, file, line,
                                [run]() -> ::testing::Test* { return new RecordCheck(run); });
    };
    add("EveryFieldSurvivesWriteAndRead", everyField);
    add("DefaultSurvivesWriteAndRead", defaults);
    add("DeclaredFieldsCoverTheRecord", layout);
}

}  // namespace record_round_trip
