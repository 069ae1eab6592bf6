#pragma once

#include <memory>
#include <string>

// What the test host needs of the operating system.
namespace QMA::Host
{
class Library
{
public:
    /** Throws std::runtime_error if the library can't be loaded. */
    explicit Library(const std::string& path);
    ~Library();

    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    void* findFunction(const char* name) const;
    static bool isLoaded(const std::string& path);

private:
    void* handle;
};

/** A top-level window without a frame in the corner of the screen, so that screen and editor coordinates agree. */
class Window
{
public:
    Window();
    ~Window();

    void* getNativeHandle() const;
    void resize(int width, int height);

private:
    struct Native;
    std::unique_ptr<Native> native;
};

/** Delivers the calling thread's waiting window messages. */
void dispatchMessages();
} // namespace QMA::Host
