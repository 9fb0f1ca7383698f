#include "app/window/gl/sdl_window.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "app/window/draw_list.h"

namespace app::window {

namespace {

double secondsBetween(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

std::string sdlError() {
    const char* e = SDL_GetError();
    return e && *e ? e : "unknown reason";
}

bool set(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// A display to show a window on is named, or SDL is told which driver to use.
bool displayNamed() {
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("SDL_VIDEODRIVER");
}

// SDL falls back on drivers that show nothing when no display answers; those
// count as no display unless asked for by name.
bool onScreen(const char* driver) {
    if (set("SDL_VIDEODRIVER")) return true;
    std::string d = driver ? driver : "";
    return d != "offscreen" && d != "dummy" && d != "evdev";
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(std::string& whyNot) {
    if (!displayNamed()) {
        whyNot = "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)";
        return nullptr;
    }
    // The click that gives the window the focus is a touch like any other;
    // by default SDL drops it on X11 (the first click after the start was lost).
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        whyNot = "no display (" + sdlError() + ")";
        SDL_Quit();
        return nullptr;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!onScreen(driver)) { // the display named could not be reached
        whyNot = "no display (only SDL's " + std::string(driver ? driver : "unnamed") + " driver started)";
        SDL_Quit();
        return nullptr;
    }
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    auto giveUp = [&](const std::string& what) -> std::unique_ptr<SdlWindow> {
        whyNot = what + " (" + sdlError() + ")";
        std::cerr << "minigames: no window: " << whyNot << '\n';
        return nullptr; // the destructor closes what was opened
    };
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    SDL_Rect usable{0, 0, 1280, 1024};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 1280, 1024};
    PixelSize size = initialWindowSize({usable.w, usable.h});
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    w->window_ = SDL_CreateWindow("minigames", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                  size.height, flags);
    if (!w->window_) return giveUp("the window could not be made");
    w->context_ = SDL_GL_CreateContext(w->window_);
    if (!w->context_) return giveUp("OpenGL is not available");
    SDL_GL_MakeCurrent(w->window_, w->context_);
    SDL_GL_SetSwapInterval(1); // the display's rate, where the driver can wait for it

    SDL_DisplayMode mode;
    int display = std::max(0, SDL_GetWindowDisplayIndex(w->window_));
    if (SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        w->displayPeriod_ = 1.0 / mode.refresh_rate;
    w->painter_ = std::make_unique<GlPainter>();
    w->measure();
    w->audio_ = SdlAudio::open();
    return w;
}

SdlWindow::~SdlWindow() {
    audio_.reset();
    painter_.reset(); // its textures go while the context is there
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlWindow::measure() {
    SDL_GetWindowSize(window_, &windowSize_.width, &windowSize_.height);
    SDL_GL_GetDrawableSize(window_, &drawable_.width, &drawable_.height);
    viewport_ = fitAspect(drawable_);
}

platform::Vec2 SdlWindow::screenSize() const {
    return {static_cast<float>(viewport_.width), static_cast<float>(viewport_.height)};
}

platform::Vec2 SdlWindow::screenPoint(int x, int y) const {
    return toScreen({static_cast<float>(x), static_cast<float>(y)}, windowSize_, drawable_, viewport_);
}

void SdlWindow::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_QUIT:
        closed_ = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            platform::Vec2 p = screenPoint(e.button.x, e.button.y);
            bool inside = p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(viewport_.width) &&
                          p.y <= static_cast<float>(viewport_.height);
            if (inside) pointer_.press(p); // not on the bars beside the game
        }
        break;
    case SDL_MOUSEMOTION:
        pointer_.move(screenPoint(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) {
            pointer_.move(screenPoint(e.button.x, e.button.y));
            pointer_.release();
        }
        break;
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            PixelSize before = windowSize_;
            PixelSize now{e.window.data1, e.window.data2};
            Uint32 flags = SDL_GetWindowFlags(window_);
            bool free =
                !(flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP));
            PixelSize wanted = keepAspect(before, now);
            if (free && !(wanted == now)) SDL_SetWindowSize(window_, wanted.width, wanted.height);
            measure();
        } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            pointer_.cancel(); // the release would never come
        }
        break;
    default:
        break;
    }
}

bool SdlWindow::beginFrame(platform::Engine& engine) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        handle(e);
    if (closed_) return false;
    measure();
    // A minimised window has no pixels: the game keeps the screen it had.
    if (viewport_.width > 0 && viewport_.height > 0) engine.setScreenSize(screenSize());
    pointer_.deliver(engine.input());
    Uint64 now = SDL_GetPerformanceCounter();
    double dt = frameStart_ == 0 ? displayPeriod_ : secondsBetween(frameStart_, now);
    frameStart_ = now;
    engine.setFrameDelta(static_cast<float>(std::clamp(dt, 1e-4, kLongestFrame)));
    return true;
}

void SdlWindow::draw(platform::Engine& engine) {
    painter_->paint(buildDrawList(engine), drawable_, viewport_);
}

void SdlWindow::finish() {
    glFinish();
}

void SdlWindow::endFrame(platform::Engine& engine) {
    if (audio_) audio_->follow(engine);
    draw(engine);
    SDL_GL_SwapWindow(window_);
    // Without a driver that waits for the display, wait here: no faster than its rate.
    double spent = secondsBetween(frameStart_, SDL_GetPerformanceCounter());
    if (spent + 0.001 < displayPeriod_) SDL_Delay(static_cast<Uint32>((displayPeriod_ - spent) * 1000));
}

RgbImage SdlWindow::readPicture() {
    RgbImage image;
    image.width = viewport_.width;
    image.height = viewport_.height;
    if (image.width <= 0 || image.height <= 0) return image;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(image.width) *
                                   static_cast<std::size_t>(image.height) * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(viewport_.x, viewport_.y, image.width, image.height, GL_RGB, GL_UNSIGNED_BYTE, rows.data());
    // OpenGL's rows run from the bottom; a picture's from the top.
    const std::size_t row = static_cast<std::size_t>(image.width) * 3;
    image.rgb.resize(rows.size());
    for (int y = 0; y < image.height; ++y)
        std::copy_n(rows.begin() +
                        static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(image.height - 1 - y)),
                    row, image.rgb.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(y)));
    return image;
}

bool SdlWindow::saveScreenshot(platform::Engine& engine, const std::string& path, std::string& error) {
    draw(engine);
    RgbImage picture = readPicture();
    return writePng(path, picture, error);
}

} // namespace app::window
