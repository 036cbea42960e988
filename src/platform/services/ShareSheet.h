#pragma once

#include <string>

// The phone's share sheet. On the desktop there is no sheet: the file is
// opened with the default program for its kind (Device::OpenFile, never a
// shell), and the subject, title and text are only logged.
struct ShareSheet {
    // False (logged) when the file cannot be handed on.
    static bool Share(const std::string& filePath, const std::string& subject,
                      const std::string& title, const std::string& text);
};
