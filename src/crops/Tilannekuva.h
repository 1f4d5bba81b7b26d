#pragma once

#include "common/NumberText.h"

#include <QString>
#include <array>
#include <cstddef>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

// A copy of what a form shows, taken to tell afterwards whether a step changed
// any figure or choice of it. Each value is kept with the place it was copied
// from, so the form's state needs no comparison of its own.
namespace crops {

// Whether two copies show the user the same. A text that reads as a number
// shows its value: "+0", "0" and " 0" are one figure spelled three ways, and a
// box rewriting its text so changes nothing the user sees. A struct of figures
// that lists its members in `kentat()` is compared member by member.
namespace nakyma {

inline bool sama(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    return PERUS::OnkoNumeerinen(a) && PERUS::OnkoNumeerinen(b) &&
           PERUS::Desimaaliluvuksi(a.trimmed()) == PERUS::Desimaaliluvuksi(b.trimmed());
}

template <class T, std::size_t N> bool sama(const std::array<T, N>& a, const std::array<T, N>& b);
template <class T> bool sama(const T& a, const T& b);

template <class... A, std::size_t... I>
bool samatJasenet(const std::tuple<A...>& a, const std::tuple<A...>& b, std::index_sequence<I...>)
{
    return (sama(std::get<I>(a), std::get<I>(b)) && ...);
}

template <class T, std::size_t N> bool sama(const std::array<T, N>& a, const std::array<T, N>& b)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (!sama(a[i], b[i]))
            return false;
    }
    return true;
}

template <class T> bool sama(const T& a, const T& b)
{
    if constexpr (requires { a.kentat(); }) {
        const auto ja = a.kentat();
        const auto jb = b.kentat();
        return samatJasenet(ja, jb, std::make_index_sequence<std::tuple_size_v<decltype(ja)>>{});
    } else {
        return a == b;
    }
}

} // namespace nakyma

class Tilannekuva {
public:
    // Keeps a copy of the value, to compare with what the place holds later.
    // The place must outlive the picture.
    template <class T> void lisaa(const T& paikka)
    {
        vertailut_.push_back([kopio = paikka, &paikka] { return nakyma::sama(kopio, paikka); });
    }
    // True when any place shows another value than when it was copied.
    bool muuttunut() const
    {
        for (const auto& sama : vertailut_) {
            if (!sama())
                return true;
        }
        return false;
    }

private:
    std::vector<std::function<bool()>> vertailut_;
};

} // namespace crops
