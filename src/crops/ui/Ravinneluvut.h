#pragma once

#include <QLabel>
#include <QList>
#include <QString>
#include <array>
#include <cstddef>

class QGridLayout;

// The grid of N, P and K figures under a read-only crop-plan view's texts.
namespace Lukuruudukko {

// How a crop group lays its figures out: the captions of the first two rows,
// the column heads after N, P and K, and the columns of the environmental-aid
// need and supply figures when they do not run from N on.
struct Asettelu {
    QString tarveOtsikko = "Tarve,";
    QString euTarveOtsikko = "ymp. raja";
    QList<QLabel*> lisaotsikot = {};
    QList<int> euSarakkeet = {};
};

// A label for one figure, right-aligned.
QLabel* uusiLuku();
// The six rows of figures (need, environmental-aid limit, supply, its
// environmental-aid figure, carry-over, its environmental-aid figure) under
// their column heads, a caption before each row.
QGridLayout* luo(const Asettelu& asettelu, const std::array<QList<QLabel*>, 6>& rivit);

} // namespace Lukuruudukko

// The figures every read-only crop-plan view shows, as labels of its own: the
// need and the environmental-aid limit, the supply and its environmental-aid
// figure, the carry-over to next year and its environmental-aid figure. `N` is
// the number of figures in the need and supply rows, `Eu` in the
// environmental-aid rows below them; the carry-over rows have N, P and K, and
// N and P.
template <std::size_t N, std::size_t Eu> struct Ravinneluvut {
    std::array<QLabel*, N> lblTarve;
    std::array<QLabel*, Eu> lblEuTarve;
    std::array<QLabel*, N> lblSaanti;
    std::array<QLabel*, Eu> lblEusaanti;
    std::array<QLabel*, 3> lblSeurVuodelle;
    std::array<QLabel*, 2> lblSeurVuodelleEu;

protected:
    Ravinneluvut()
    {
        luo(lblTarve);
        luo(lblEuTarve);
        luo(lblSaanti);
        luo(lblEusaanti);
        luo(lblSeurVuodelle);
        luo(lblSeurVuodelleEu);
    }

    // The labels laid out as the group wants them; the view owns them once the
    // grid is in its layout.
    QGridLayout* ravinneruudukko(const Lukuruudukko::Asettelu& asettelu) const
    {
        return Lukuruudukko::luo(asettelu, {rivi(lblTarve), rivi(lblEuTarve), rivi(lblSaanti), rivi(lblEusaanti),
                                            rivi(lblSeurVuodelle), rivi(lblSeurVuodelleEu)});
    }

    // The worked-out figures of the plan. A group whose texts leave out the
    // environmental-aid need and supply keeps what those labels show.
    template <class Tekstit> void naytaRavinneluvut(const Tekstit& t) const
    {
        nayta(lblTarve, t.lblTarve);
        if constexpr (requires { t.lblEuTarve; })
            nayta(lblEuTarve, t.lblEuTarve);
        nayta(lblSaanti, t.lblSaanti);
        if constexpr (requires { t.lblEusaanti; })
            nayta(lblEusaanti, t.lblEusaanti);
        nayta(lblSeurVuodelle, t.lblSeurVuodelle);
        nayta(lblSeurVuodelleEu, t.lblSeurVuodelleEu);
    }

private:
    template <std::size_t M> static void luo(std::array<QLabel*, M>& luvut)
    {
        for (QLabel*& luku : luvut)
            luku = Lukuruudukko::uusiLuku();
    }
    template <std::size_t M> static QList<QLabel*> rivi(const std::array<QLabel*, M>& luvut)
    {
        return {luvut.begin(), luvut.end()};
    }
    template <std::size_t M>
    static void nayta(const std::array<QLabel*, M>& luvut, const std::array<QString, M>& tekstit)
    {
        for (std::size_t i = 0; i < M; ++i)
            luvut[i]->setText(tekstit[i]);
    }
};
