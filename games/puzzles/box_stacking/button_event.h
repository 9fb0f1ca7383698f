// An event of a sprite message button: handlers are added and removed by the
// token that `add` hands out, and each raise calls the handlers in the order
// they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace games {

class SpriteMessageButton;

// A handler receives the button that raised the event.
using ButtonHandlerDelegate = std::function<void(SpriteMessageButton&)>;

class ButtonEvent {
  public:
    int add(ButtonHandlerDelegate handler) {
        handlers_.emplace_back(++lastToken_, std::move(handler));
        return lastToken_;
    }
    void remove(int token) {
        std::erase_if(handlers_, [token](const auto& h) { return h.first == token; });
    }
    // A handler may add or remove handlers: this raise calls those it began with.
    void raise(SpriteMessageButton& button) const {
        auto handlers = handlers_;
        for (auto& [token, handler] : handlers)
            handler(button);
    }

  private:
    std::vector<std::pair<int, ButtonHandlerDelegate>> handlers_;
    int lastToken_ = 0;
};

} // namespace games
