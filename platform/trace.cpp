#include "platform/trace.h"

#include <cstdio>

#include "platform/engine.h"

namespace platform {

std::string TraceLine::format() const {
    char head[64];
    std::snprintf(head, sizeof head, "%ld %.3f ", frame, time);
    return head + kind + (text.empty() ? "" : " " + text);
}

void Trace::write(std::string_view kind, std::string_view text) {
    TraceLine line{frame_ ? *frame_ : 0, time_ ? *time_ : 0.0, std::string(kind), std::string(text)};
    if (echo_) {
        std::fputs(line.format().c_str(), echo_);
        std::fputc('\n', echo_);
        std::fflush(echo_);
    }
    lines_.push_back(std::move(line));
    if (listener_) listener_(lines_.back());
}

std::vector<const TraceLine*> Trace::find(std::string_view kind, std::string_view text) const {
    std::vector<const TraceLine*> out;
    for (auto& l : lines_)
        if (l.kind == kind && (text.empty() || l.text.find(text) != std::string::npos)) out.push_back(&l);
    return out;
}

void traceLine(std::string_view kind, std::string_view text) {
    if (Engine* e = Engine::tryCurrent()) {
        e->trace().write(kind, text);
    } else {
        std::fprintf(stderr, "%.*s %.*s\n", static_cast<int>(kind.size()), kind.data(),
                     static_cast<int>(text.size()), text.data());
    }
}

void logLine(std::string_view text) {
    traceLine("log", text);
}
void logError(std::string_view text) {
    traceLine("error", text);
}

} // namespace platform
