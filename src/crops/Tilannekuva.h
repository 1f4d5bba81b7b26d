#pragma once

#include <functional>
#include <vector>

// A copy of what a form shows, taken to tell afterwards whether a step changed
// any figure or choice of it. Each value is kept with the place it was copied
// from, so the form's state needs no comparison of its own.
namespace crops {

class Tilannekuva {
public:
    // Keeps a copy of the value, to compare with what the place holds later.
    // The place must outlive the picture.
    template <class T> void lisaa(const T& paikka)
    {
        vertailut_.push_back([kopio = paikka, &paikka] { return kopio == paikka; });
    }
    // True when any place holds another value than when it was copied.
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
