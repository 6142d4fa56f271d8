#pragma once

#include <concepts>

namespace zorvik {

/// A borrowed function or lambda that is handed each fit. It lives no longer than the call it is passed to.
template <class Match>
class MatchCallback {
public:
    MatchCallback(void (*function)(const Match&)) : function_(function) {}

    template <std::invocable<const Match&> Lambda>
    MatchCallback(const Lambda& lambda)
        : lambda_(&lambda), call_lambda_([](const void* stored, const Match& match) {
              (*static_cast<const Lambda*>(stored))(match);
          }) {}

    void operator()(const Match& match) const {
        if (function_ != nullptr) {
            function_(match);
        } else {
            call_lambda_(lambda_, match);
        }
    }

private:
    void (*function_)(const Match&) = nullptr;
    const void* lambda_ = nullptr;
    void (*call_lambda_)(const void*, const Match&) = nullptr;
};

}  // namespace zorvik
