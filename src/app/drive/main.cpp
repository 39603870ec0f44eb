// glimmora-drive: the whole game without a window. One command a line in, one line of JSON out.

#include <iostream>

#include "app/core/Driver.h"
#include "app/version/Version.h"

using namespace glimmora;

int main(int argc, char** argv) try {
    const auto settings =
        Settings::read(Settings::Program::DRIVER, argc, argv, std::string("glimmora-drive ") + BUILD_VERSION);
    if (!settings) return 0;

    Driver driver(*settings);
    for (std::string line; !driver.hasQuit() && std::getline(std::cin, line);) {
        std::cout << driver.execute(line) << std::endl;
    }
    driver.quit();
} catch (const std::exception& error) {
    std::cerr << "glimmora-drive: " << error.what() << '\n';
    return 1;
}
