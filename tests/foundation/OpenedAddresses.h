#pragma once

#include "engine/io/Application.h"

#include <string>
#include <vector>

namespace foundationtest {

// Records the addresses that would have reached the desktop's browser while it lives.
class OpenedAddresses {
public:
    OpenedAddresses()
    {
        engine::Application::SetUrlOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
    }
    ~OpenedAddresses() { engine::Application::ResetUrlOpener(); }
    OpenedAddresses(const OpenedAddresses&) = delete;
    OpenedAddresses& operator=(const OpenedAddresses&) = delete;

    std::vector<std::string> opened;
};

} // namespace foundationtest
