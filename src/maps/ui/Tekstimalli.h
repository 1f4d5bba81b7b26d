#pragma once

#include "maps/Taustakartta.h"

class QWidget;

// The sample box that measures how high a line of the map's text font is: its
// font is set to the style's, and the height comes from the font's metrics.
class Tekstimalli : public basKartta::Mallikuva {
public:
    explicit Tekstimalli(QWidget& laatikko) : laatikko_(laatikko) {}

    void asetaFontti(const QString& fontti, bool lihavoitu, double koko) override;
    int tekstinKorkeus(double koko) const override;

private:
    QWidget& laatikko_;
};
