#pragma once

#include <type_traits>

namespace zorvik {

/// Gives a variable its old value back when the scope is left, whatever was done to it meanwhile.
template <typename T>
class [[nodiscard]] ScopedValue {
public:
    explicit ScopedValue(T& variable) : variable_(variable), saved_(variable) {}
    ScopedValue(T& variable, std::type_identity_t<T> value) : ScopedValue(variable) { variable_ = value; }
    ~ScopedValue() { variable_ = saved_; }

    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

    /// The value that the variable had, and will have again.
    const T& saved() const { return saved_; }

private:
    T& variable_;
    T saved_;
};

/// Writes an optional output, if the caller asked for it.
template <typename T>
void set_if_wanted(T* output, std::type_identity_t<T> value) {
    if (output != nullptr) *output = value;
}

}  // namespace zorvik
