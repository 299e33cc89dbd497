// The desktop program's tests run in its own application object, whose error guard they test.
#include "General.Application.h"
#include "QtTestSupport.h"

namespace revizu::test {

std::unique_ptr<QApplication> CreateTestApplication(int& Argc, char** Argv) {
    return std::make_unique<TRevizuApplication>(Argc, Argv);
}

} // namespace revizu::test
