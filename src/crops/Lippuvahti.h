#pragma once

// Sets a flag for its lifetime and then puts back the value it found, so a
// handler run inside another leaves the outer one's flag in place.
class Lippuvahti {
public:
    explicit Lippuvahti(bool& lippu) : lippu_(lippu), entinen_(lippu) { lippu_ = true; }
    ~Lippuvahti() { lippu_ = entinen_; }
    Lippuvahti(const Lippuvahti&) = delete;
    Lippuvahti& operator=(const Lippuvahti&) = delete;

private:
    bool& lippu_;
    bool entinen_;
};
