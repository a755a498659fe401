#pragma once

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

// A kind's test files are compiled into one program, a few files to a compiler run, as each
// run spends most of its time on the headers and templates they share. CTest still runs the
// files one by one: it names a file (without ".cpp") as the program's one argument, and the
// program runs that file's tests and the entry's own. Without an argument it runs them all.
namespace tessaron::testeintritt {

// Called after InitGoogleTest, which takes its own flags out of argv. False, with the reason
// on stderr, for a name that is no test file of the program.
inline bool dateiWaehlen(int argc, char** argv, std::string_view eintritt) {
    if (argc < 2) return true;
    if (argc > 2 || GTEST_FLAG_GET(filter) != "*") {
        std::fprintf(stderr, "Aufruf: %s [Testdatei ohne .cpp] oder --gtest_filter=...\n", argv[0]);
        return false;
    }
    const std::string datei = std::string("/") + argv[1] + ".cpp";
    const auto& alle = *::testing::UnitTest::GetInstance();
    std::string filter;
    bool gefunden = false;
    for (int i = 0; i < alle.total_test_suite_count(); ++i) {
        const auto& suite = *alle.GetTestSuite(i);
        for (int j = 0; j < suite.total_test_count(); ++j) {
            const auto& test = *suite.GetTestInfo(j);
            const std::string_view ort = test.file();
            const bool eigen = ort.ends_with(datei);
            if (!eigen && ort != eintritt) continue;
            gefunden = gefunden || eigen;
            if (!filter.empty()) filter += ':';
            filter += std::string(suite.name()) + '.' + test.name();
        }
    }
    if (!gefunden) {
        std::fprintf(stderr, "Keine Testdatei %s in %s\n", argv[1], argv[0]);
        return false;
    }
    GTEST_FLAG_SET(filter, filter);
    return true;
}

} // namespace tessaron::testeintritt
