/*
 * Makes the test program's application object a plain QApplication.
 */
#include "QtTestSupport.h"

#include <QApplication>

namespace revizu::test {

std::unique_ptr<QApplication> CreateTestApplication(int& Argc, char** Argv) {
    return std::make_unique<QApplication>(Argc, Argv);
}

} // namespace revizu::test
