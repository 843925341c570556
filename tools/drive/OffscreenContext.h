#pragma once

// An OpenGL ES 2 context that needs no display, current on the thread that made it.
class OffscreenContext {
public:
    // Throws std::runtime_error when there is none to be had.
    OffscreenContext(int width, int height);
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;
    ~OffscreenContext();

    // Waits until all that was asked for has been drawn.
    static void finish();
    // Fills the surface with a colour no frame has, as a back buffer that is lost at each swap may hold
    // anything.
    static void scribble();

private:
    void* display_;
    void* surface_ = nullptr;
    void* context_ = nullptr;
};
