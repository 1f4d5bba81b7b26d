/*
 * Checks the P-levelling marks of an earlier plan and lists the parcels that lack them in a
 * fixed-size notice. TarkistaFosforinTasausruudut gets the lines from PTasausmerkinnat and passes
 * them to NaytaVirhelista only if there are some. The list and the buttons come from the base
 * class, and sovitaKoko sizes the window around them.
 */
#include "records/ui/frmPTaseenVirhemerkinnat.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/ListanLeveys.h"
#include "records/PTasausmerkinnat.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

// The constructor reads exactly three texts by position: the first goes above the list, the other
// two below it.
const QStringList frmPTaseenVirhemerkinnat::Selitteet{
    "Seuraavilta lohkoilta puuttuu P-tasausjakson merkintä.",
    "Virheellisten taseiden estämiseksi  lannoitusvuoden voi vaihtaa vain kun lohkolla on kelvollinen, KÄYTTÄJÄN "
    "ASETTAMA tasausjakson merkintä.  ",
    "KORJAA avaamaasi suunnitelma niin, että merkitset lohkokirjanpitoon listassa luetelluille lohkoille P- "
    "tasusmerkinnän \"Alkaa\", \"Kesken\", \"Loppuu\" tai \"Ei tasausta\" ja varmistat, että P-taseella on "
    "kilomäärä (voi olla nolla)."};

namespace {

// The narrowest the notice is, for its explanations to read well.
constexpr int Leveys = 600;

} // namespace

frmPTaseenVirhemerkinnat::frmPTaseenVirhemerkinnat(QWidget* parent)
    : Lohkolistailmoitus(
          {Ohjeaihe, "Tulosta", "Sulje ", PTasausmerkinnat::TulosteenOtsikko, PTasausmerkinnat::RivejaSivulla}, parent)
{
    setWindowTitle("P-taseeen merkintä puuttuu");

    auto* asettelu = new QVBoxLayout(this);
    for (int i = 0; i < 3; ++i) {
        lblSelite[i] = new QLabel(Selitteet[i]);
        lblSelite[i]->setWordWrap(true);
        asettelu->addWidget(lblSelite[i]);
        // The list stands between the heading and the explanations.
        if (i == 0)
            asettelu->addWidget(lstLohkot, 1);
    }
    lisaaPainikkeet(*asettelu);
    sovitaKoko();

    connect(cmdSulje, &QPushButton::clicked, this, &QDialog::accept);
}

// The order matters: the list is widened to its lines, the window is then fitted to the list, and
// only a window of final size can be centred.
void frmPTaseenVirhemerkinnat::NaytaVirhelista(const QStringList& rcolRivit, QWidget* parent)
{
    frmPTaseenVirhemerkinnat lomake(parent);
    lomake.lstLohkot->addItems(rcolRivit);
    common::ui::levennaRiveilleen(*lomake.lstLohkot);
    lomake.sovitaKoko();
    common::ui::KeskitaLomake(lomake);
    lomake.exec();
}

void frmPTaseenVirhemerkinnat::sovitaKoko()
{
    // A fixed dialog: as wide as its list asks, and as high as its wrapped texts
    // need at that width.
    layout()->activate();
    // A list asking for 500 leaves the width at 600; one asking for 720 widens it to 720. The
    // wrapped texts need less height the wider they are, so the width is settled first.
    const int leveys = std::max(Leveys, minimumSizeHint().width());
    setFixedSize(leveys, std::max(minimumSizeHint().height(), heightForWidth(leveys)));
}

bool frmPTaseenVirhemerkinnat::TarkistaFosforinTasausruudut(const QString& vanhaPolku, QWidget* parent)
{
    QStringList rivit;
    // Tested before the empty list, because a failed check may also leave no lines and must not
    // pass as a faultless plan.
    if (!PTasausmerkinnat::TarkistaFosforinTasausruudut(vanhaPolku, rivit))
        return false;
    if (rivit.isEmpty())
        return true;
    NaytaVirhelista(rivit, parent);
    return false;
}
