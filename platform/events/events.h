#pragma once
// Events of our window stand-ins: a control raises an event and every handler connected to it
// runs at once, in the order of connection, on the user-interface thread. Handlers take their
// arguments by reference where the event lets them answer (a cancel flag, a key code).

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    // Connects a handler; the returned number disconnects it again.
    std::size_t connect(Handler handler) {
        handlers_->push_back({++lastId_, std::move(handler)});
        return lastId_;
    }
    void disconnect(std::size_t id) {
        auto& list = *handlers_;
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->first == id) {
                list.erase(it);
                return;
            }
    }
    void disconnectAll() { handlers_->clear(); }
    bool connected() const { return !handlers_->empty(); }

    // Runs every handler. A handler may connect or disconnect others while the event runs; the
    // handlers connected when the event was raised are the ones that run.
    template <typename... CallArgs> void raise(CallArgs&&... args) const {
        auto snapshot = *handlers_;
        for (auto& entry : snapshot)
            entry.second(args...);
    }
    template <typename... CallArgs> void operator()(CallArgs&&... args) const {
        raise(std::forward<CallArgs>(args)...);
    }

private:
    std::shared_ptr<std::vector<std::pair<std::size_t, Handler>>> handlers_ =
        std::make_shared<std::vector<std::pair<std::size_t, Handler>>>();
    std::size_t lastId_ = 0;
};

} // namespace platform
