/*
 * Stamps each line with frame and time, then passes it to the echo stream, the watches, the
 * listener and the kept lines, in that order. A listener can therefore already see a watched
 * pattern as met, while an unwatched one does not yet find the current line. Queries scan the kept
 * lines from oldest to newest, and the free functions reach the trace through the current engine.
 */
#include "platform/trace.h"

#include <charconv>
#include <cstdio>

#include "platform/engine.h"

namespace platform {

// Frame 12, time 1.5 and kind "url" without text give "12 1.500 url"; the second separator appears
// only when there is text.
std::string TraceLine::format() const {
    char head[64];
    std::snprintf(head, sizeof head, "%ld %.3f ", frame, time);
    return head + kind + (text.empty() ? "" : " " + text);
}

void Trace::write(std::string_view kind, std::string_view text) {
    // Until setClock has supplied the pointers, frame and time are written as 0.
    TraceLine line{frame_ ? *frame_ : 0, time_ ? *time_ : 0.0, std::string(kind), std::string(text)};
    if (echo_) {
        std::fputs(line.format().c_str(), echo_);
        std::fputc('\n', echo_);
        std::fflush(echo_);
    }
    for (Watch& w : watches_)
        if (!w.seen && matches(line, w.kind, w.text)) w.seen = true;
    if (listener_) listener_(line);
    // Must stay last: the move empties the line that the steps above read.
    if (keep_) lines_.push_back(std::move(line));
}

void Trace::keepLines(bool on) {
    keep_ = on;
    if (!on) {
        lines_.clear();
        lines_.shrink_to_fit();
    }
}

void Trace::watch(std::string_view kind, std::string_view text) {
    // A repeated watch keeps the existing entry and what it has seen.
    if (watchOf(kind, text)) return;
    Watch w{std::string(kind), std::string(text)};
    for (const TraceLine& l : lines_)
        if (matches(l, kind, text)) {
            w.seen = true;
            break;
        }
    watches_.push_back(std::move(w));
}

const Trace::Watch* Trace::watchOf(std::string_view kind, std::string_view text) const {
    for (const Watch& w : watches_)
        if (w.kind == kind && w.text == text) return &w;
    return nullptr;
}

// The pointers lead into lines_, so a later write, clear or keepLines(false) can leave them
// dangling.
std::vector<const TraceLine*> Trace::find(std::string_view kind, std::string_view text) const {
    std::vector<const TraceLine*> out;
    for (auto& l : lines_)
        if (matches(l, kind, text)) out.push_back(&l);
    return out;
}

bool Trace::has(std::string_view kind, std::string_view text) const {
    // A watch answers for its exact pair only: watching "log" with "ab" does not answer "log" with
    // "a".
    if (const Watch* w = watchOf(kind, text)) return w->seen;
    for (auto& l : lines_)
        if (matches(l, kind, text)) return true;
    return false;
}

void Trace::clear() {
    lines_.clear();
    for (Watch& w : watches_)
        w.seen = false;
}

void traceLine(std::string_view kind, std::string_view text) {
    if (Engine* e = Engine::tryCurrent()) {
        e->trace().write(kind, text);
    } else {
        // A string_view need not end in a null character, so the precision passes its length.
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

std::string shortDecimal(float value) {
    char text[32];
    // to_chars writes no terminator; the returned end pointer bounds the string.
    auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

} // namespace platform
