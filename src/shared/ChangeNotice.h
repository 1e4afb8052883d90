#pragma once

#include <functional>
#include <map>
#include <utility>

namespace jurix {

// The change notice of a model that windows draw: each listener subscribed is told of every
// change, with what `Args` say of it, until it unsubscribes by the number it was given.
template <typename... Args> class ChangeNotice {
public:
    using Listener = std::function<void(Args...)>;

    int subscribe(Listener listener) {
        const int id = m_next++;
        m_listeners.emplace(id, std::move(listener));
        return id;
    }

    void unsubscribe(int id) { m_listeners.erase(id); }

    void notify(Args... args) const {
        // A copy: a listener may unsubscribe, itself or another, while it is told.
        const std::map<int, Listener> listeners = m_listeners;
        for (const auto& [id, listener] : listeners) {
            listener(args...);
        }
    }

private:
    std::map<int, Listener> m_listeners;
    int m_next = 1;
};

} // namespace jurix
