// Expected<T, E>: a value of T, or the error E that stands where it would be. The compiler this
// project builds with has no std::expected (it arrived with C++23), so this is the part of its
// interface the code uses, spelled as std::expected spells it: has_value, explicit operator bool,
// value (which throws BadExpectedAccess on an error), error, operator*, operator->, value_or,
// comparison with a value or an Unexpected, an Unexpected to make an error from, and
// Expected<void, E> for a step that gives nothing back. The day the project moves to C++23, both
// become aliases of std::expected and std::unexpected (BadExpectedAccess of
// std::bad_expected_access), and no caller changes. As with std::expected, operator* and error()
// on the wrong side are undefined; here an assert catches them in a debug build.
#pragma once

#include <cassert>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// An error on its way into an Expected: `return Unexpected(error);`.
template <class E>
class Unexpected {
public:
  explicit Unexpected(E error) : m_error(std::move(error)) {}

  const E& error() const& { return m_error; }
  E& error() & { return m_error; }
  E&& error() && { return std::move(m_error); }

private:
  E m_error;
};

// What value() throws when the Expected holds an error.
template <class E>
class BadExpectedAccess : public std::exception {
public:
  explicit BadExpectedAccess(E error) : m_error(std::move(error)) {}
  const char* what() const noexcept override { return "bad expected access"; }
  const E& error() const { return m_error; }

private:
  E m_error;
};

template <class T, class E>
class Expected {
public:
  using value_type = T;
  using error_type = E;

  Expected() requires std::is_default_constructible_v<T> : m_held(std::in_place_index<0>) {}
  template <class U = T>
    requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Expected> &&
             !std::is_same_v<std::remove_cvref_t<U>, Unexpected<E>>)
  Expected(U&& value) : m_held(std::in_place_index<0>, std::forward<U>(value)) {}
  template <class G>
  Expected(const Unexpected<G>& error) : m_held(std::in_place_index<1>, error.error()) {}
  template <class G>
  Expected(Unexpected<G>&& error) : m_held(std::in_place_index<1>, std::move(error).error()) {}

  bool has_value() const { return m_held.index() == 0; }
  explicit operator bool() const { return has_value(); }

  T& value() & { return Checked(*this); }
  const T& value() const& { return Checked(*this); }
  T&& value() && { return std::move(Checked(*this)); }

  T& operator*() & { return Held(*this); }
  const T& operator*() const& { return Held(*this); }
  T&& operator*() && { return std::move(Held(*this)); }
  T* operator->() { return &Held(*this); }
  const T* operator->() const { return &Held(*this); }

  E& error() & { return Error(*this); }
  const E& error() const& { return Error(*this); }
  E&& error() && { return std::move(Error(*this)); }

  template <class U>
  T value_or(U&& otherwise) const& {
    return has_value() ? Held(*this) : static_cast<T>(std::forward<U>(otherwise));
  }
  template <class U>
  T value_or(U&& otherwise) && {
    return has_value() ? std::move(Held(*this)) : static_cast<T>(std::forward<U>(otherwise));
  }

  // Equal to a value when it holds an equal one, to an Unexpected when it holds an equal error.
  template <class U>
    requires(!std::is_same_v<U, Expected>)
  friend bool operator==(const Expected& held, const U& value) { return held.has_value() && Held(held) == value; }
  template <class G>
  friend bool operator==(const Expected& held, const Unexpected<G>& error) {
    return !held.has_value() && Error(held) == error.error();
  }

private:
  // One body for the const and the non-const accessors.
  template <class Self>
  static auto& Held(Self& self) {
    assert(self.has_value());
    return *std::get_if<0>(&self.m_held);
  }
  template <class Self>
  static auto& Checked(Self& self) {
    if (!self.has_value()) throw BadExpectedAccess<E>(Error(self));
    return Held(self);
  }
  template <class Self>
  static auto& Error(Self& self) {
    assert(!self.has_value());
    return *std::get_if<1>(&self.m_held);
  }

  // By index, so that T and E may even be the same type.
  std::variant<T, E> m_held;
};

// The outcome of a step that gives nothing back but may fail.
template <class E>
class Expected<void, E> {
public:
  using value_type = void;
  using error_type = E;

  Expected() = default;
  template <class G>
  Expected(const Unexpected<G>& error) : m_error(std::in_place, error.error()) {}
  template <class G>
  Expected(Unexpected<G>&& error) : m_error(std::in_place, std::move(error).error()) {}

  bool has_value() const { return !m_error.has_value(); }
  explicit operator bool() const { return has_value(); }

  void value() const {
    if (m_error) throw BadExpectedAccess<E>(*m_error);
  }
  void operator*() const { assert(has_value()); }

  E& error() & { return Error(*this); }
  const E& error() const& { return Error(*this); }
  E&& error() && { return std::move(Error(*this)); }

  template <class G>
  friend bool operator==(const Expected& held, const Unexpected<G>& error) {
    return !held.has_value() && Error(held) == error.error();
  }

private:
  template <class Self>
  static auto& Error(Self& self) {
    assert(!self.has_value());
    return *self.m_error;
  }

  std::optional<E> m_error;
};
