#pragma once

#include <QString>

#include <functional>

// Hands a web address, a mailto link, a file or a folder to the desktop's opener.
class TMisc
{
public:
    // Started detached as "xdg-open <text>": one argument, no shell, outcome ignored.
    static void Open(const QString &text);

    // Tests see the argument instead of starting a program; an empty function restores it.
    static void SetOpenerForTests(std::function<void(const QString &)> opener);
};
