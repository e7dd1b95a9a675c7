// Running an event handler from the event loop: no exception ever crosses into Qt.
#pragma once

#include <exception>
#include <utility>

namespace plat {

// Shows an error that escaped an event handler in the application's error box.
void HandleException(const std::exception& error);
void HandleUnknownException();

// Every place where the event loop enters the game's code goes through here. An error raised by a
// handler ends that handler, is shown in the error box, and the program goes on with the next event.
template <class F>
void Dispatch(F&& handler) {
    try {
        std::forward<F>(handler)();
    } catch (const std::exception& error) {
        HandleException(error);
    } catch (...) {
        HandleUnknownException();
    }
}

}  // namespace plat
