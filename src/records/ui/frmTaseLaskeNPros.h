#pragma once

#include "records/ui/Pitoisuuslaskinikkuna.h"

// "N %": N % from protein %.
class frmTaseLaskeNPros : public Pitoisuuslaskinikkuna {
    Q_OBJECT
public:
    explicit frmTaseLaskeNPros(double vdValkuaisProsentti, QWidget* parent = nullptr);

    // Opens modally, prefilled with a protein % above 0: the accepted N %, else 0.
    static double NProsentti(double vdValkuaisProsentti, QWidget* parent = nullptr);
};
