// ridezuri-ror: the desktop unit converter.
#include "General.AppStart.h"

int main(int argc, char** argv) {
    return revizu::TAppStartup::Run(argc, argv);
}
