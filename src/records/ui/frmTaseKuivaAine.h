#pragma once

#include "records/ui/Pitoisuuslaskinikkuna.h"

// "Kuiva-aine": dry matter % from moisture %.
class frmTaseKuivaAine : public Pitoisuuslaskinikkuna {
    Q_OBJECT
public:
    explicit frmTaseKuivaAine(QWidget* parent = nullptr);

    // Opens modally: the accepted dry matter %, else 0.
    static double KuivaAine(QWidget* parent = nullptr);
};
