#pragma once

#include <QString>
#include <QStringList>

namespace plans {

// The two questions of the small "which way" window: how the map links of a
// carried-over plan are handled, and which year's balance the plan window
// prints. The window shows one question at a time; this says what each shows
// and what its answers are.
class MistaLannoiteLuetaan {
public:
    enum class Kysymys { KartanLiitokset, TaseenVuosi };

    // Map links: 1 moves them to the new plan and off the old, 2 leaves them in the old one.
    static constexpr int LiitoksetSiirretaan = 1;
    static constexpr int LiitoksetJatetaan = 2;
    static constexpr int LiitoksetHylatty = 0;
    // Balance year: 1 this plan, 0 the previous year.
    static constexpr int TaseNykyinen = 1;
    static constexpr int TaseEdellinen = 0;
    static constexpr int TaseHylatty = 2;

    explicit MistaLannoiteLuetaan(Kysymys kysymys) : kysymys_(kysymys) {}

    Kysymys kysymys() const { return kysymys_; }
    QString otsikko() const;
    int ohjetunnus() const;
    QString kehys() const;
    // The options from top to bottom; the first is selected when the question opens.
    QStringList vaihtoehdot() const;

    // "Hyväksy" with the option at `valittu` (from the top; -1 for none).
    int hyvaksy(int valittu) const;
    // "Hylkää", and the close box too.
    int hylkaa() const;

private:
    Kysymys kysymys_;
};

} // namespace plans
