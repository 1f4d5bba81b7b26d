/*
 * Fills a tabbed list with its header line, and moves texts between a set of edit fields and their
 * model struct. The tab stops are worked out once from the form's font and given to both lists,
 * which keeps the headings above their columns. The field functions accept null pointers, so
 * windows with different sets of fields can share them.
 */
#include "records/ui/Pitoisuuslistat.h"

#include "common/NumberRules.h"
#include "common/ui/Ikkunat.h"
#include "common/ui/LineEditFilters.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

namespace records::ui {

void MuodostaPitoisuuslistanOtsikko(const QWidget& lomake, QListWidget& lista, QListWidget& otsikko)
{
    // A column is as wide as its measure, and at least as its heading with a
    // gap of three characters (the tab stops round down to whole characters),
    // so that no heading runs into the next one.
    const QStringList otsikot = basTaselaskenta::PitoisuuslistanOtsikko().split(u'\t');
    const QFontMetrics mitat = lomake.fontMetrics();
    QList<int> leveydet;
    for (const auto& sarake : basTaselaskenta::PitoisuuslistanSarakkeet()) {
        const int leveys = common::ui::pikseleistaTwipseiksi(mitat.horizontalAdvance(sarake.mitta));
        // The index of the column being measured, since one width has been appended for each
        // earlier column. A column beyond the last heading gets 0 as its heading width and keeps
        // its own measure.
        const qsizetype i = leveydet.size();
        const int otsikolle =
            i < otsikot.size() ? common::ui::pikseleistaTwipseiksi(mitat.horizontalAdvance(otsikot[i] + "XXX")) : 0;
        // For example, a measure of 600 with a factor of 1.5 gives 900; if the heading with its
        // gap needs 1000, the column becomes 1000.
        leveydet << qMax(int(common::Int(leveys * sarake.kerroin)), otsikolle);
    }
    for (QListWidget* l : {&lista, &otsikko}) {
        // Both lists must have the font the widths were measured in, or the texts would not fit
        // their columns.
        l->setFont(lomake.font());
        PERUS::AsetaListanSarkaimet(*l, leveydet);
    }
    // The line is appended, so the header list is expected to be empty.
    otsikko.addItem(basTaselaskenta::PitoisuuslistanOtsikko());
}

void naytaPitoisuuslista(QListWidget& lista, const QList<basTaselaskenta::Pitoisuuslistarivi>& rivit, int valittu)
{
    lista.clear();
    for (const auto& rivi : rivit) {
        // Constructing the item with the list as its parent also inserts it, and the list then
        // owns it.
        auto* kohta = new QListWidgetItem(rivi.teksti, &lista);
        kohta->setData(Qt::UserRole, rivi.avain);
    }
    // An index outside the list, such as -1 or 5 for five lines, makes no line current.
    if (valittu >= 0 && valittu < lista.count())
        lista.setCurrentRow(valittu);
}

namespace {

// Skips a missing field and an unchanged text, because setText would move the cursor to the end
// and clear the undo history.
void aseta(QLineEdit* kentta, const QString& teksti)
{
    if (kentta && kentta->text() != teksti)
        kentta->setText(teksti);
}

// For a missing field the model's text is left as it was, not emptied.
void lueKentta(const QLineEdit* kentta, QString& teksti)
{
    if (kentta)
        teksti = kentta->text();
}

} // namespace

void Pitoisuuskenttaohjaimet::nayta(const basTaselaskenta::Pitoisuuskentat& k) const
{
    if (cmbKasviryhma)
        cmbKasviryhma->setEditText(k.cmbKasviryhma);
    aseta(txtNimi, k.txtNimi);
    aseta(txtKuivaAine, k.txtKuivaAine);
    aseta(txtValkAine, k.txtValkAine);
    aseta(txtNPros, k.txtNPros);
    aseta(txtPPros, k.txtPPros);
    aseta(txtMuistiinpano, k.txtMuistiinpano);
}

// The counterpart of nayta: both must cover the same fields, or an edit would be shown but not
// read back.
void Pitoisuuskenttaohjaimet::lue(basTaselaskenta::Pitoisuuskentat& k) const
{
    if (cmbKasviryhma)
        k.cmbKasviryhma = cmbKasviryhma->currentText();
    lueKentta(txtNimi, k.txtNimi);
    lueKentta(txtKuivaAine, k.txtKuivaAine);
    lueKentta(txtValkAine, k.txtValkAine);
    lueKentta(txtNPros, k.txtNPros);
    lueKentta(txtPPros, k.txtPPros);
    lueKentta(txtMuistiinpano, k.txtMuistiinpano);
}

void Pitoisuuskenttaohjaimet::suodataLuvut() const
{
    // The texts keep to the contents table's widths, unless the window gave its own.
    if (txtNimi && !common::ui::kentanSaanto(*txtNimi))
        common::ui::rajoitaKirjoitus(txtNimi, 50);
    if (txtMuistiinpano && !common::ui::kentanSaanto(*txtMuistiinpano))
        common::ui::rajoitaKirjoitus(txtMuistiinpano, 100);
    for (QLineEdit* luku : {txtKuivaAine, txtValkAine, txtNPros, txtPPros})
        if (luku)
            common::ui::asennaSuodatin(
                luku, basTaselaskenta::PitoisuudenLukusaanto(),
                [](const Tekstikentta&, int nappain) { return PERUS::SalliDesimaalinappainJaTab(nappain); });
}

} // namespace records::ui
