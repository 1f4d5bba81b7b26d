#pragma once

#include <QGroupBox>

class Lannoitusruutu;

// The berry and vegetable form's figures of the season on its manure page:
// last year's corrections (N and P by their aid figures, K by its own) with
// " K=0", the manure, the supply, next year's carry-over and "Perustele". The
// controls are the frame's panel's, moved here; the panel keeps driving them.
class Marjanluvut : public QGroupBox {
public:
    Marjanluvut(Lannoitusruutu& lannoitus, QWidget* parent = nullptr);
};
