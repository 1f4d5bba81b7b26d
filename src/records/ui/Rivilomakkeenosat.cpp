/*
 * Helpers for building dialog rows: fixed-width boxes and picture buttons, the look of locked
 * fields, a date question and the usable screen width. They keep no state between calls.
 */
#include "records/ui/Rivilomakkeenosat.h"

#include "common/ui/Ikkunat.h"
#include "common/ui/Kuvat.h"
#include "common/ui/frmKalenteri.h"

#include <QDate>

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace records::ui {

QLineEdit* rivikentta(QWidget* vanhempi, int leveys)
{
    auto* k = new QLineEdit(vanhempi);
    k->setFixedWidth(leveys);
    return k;
}

QPushButton* rivipainike(const QString& kuva, const QString& vihje, QWidget* vanhempi)
{
    auto* p = new QPushButton(common::ui::kuvake(kuva), QString(), vanhempi);
    p->setToolTip(vihje);
    // Buttons in a dialog are auto-default otherwise, and Enter in a text box could press this
    // one.
    p->setAutoDefault(false);
    p->setFixedWidth(p->sizeHint().width());
    return p;
}

void naytaLukitus(std::initializer_list<QLineEdit*> kentat, bool lukossa, const QWidget& malli)
{
    // Starting from the model widget's palette each time means that unlocking restores the open
    // colour without remembering it.
    QPalette vari = malli.palette();
    if (lukossa)
        vari.setColor(QPalette::Base, malli.window()->palette().color(QPalette::Window));
    for (QLineEdit* k : kentat) {
        k->setReadOnly(lukossa);
        k->setPalette(vari);
    }
}

bool kysyRivinPaivays(QString& pvm, QWidget* vanhempi)
{
    QDate valittu = QDate::currentDate();
    if (!frmKalenteri::NaytaKalenteri(valittu, vanhempi))
        return false;
    // Written only after a date was chosen, so a cancelled question leaves the caller's text
    // alone. 5 March 2024 becomes "05.03.24".
    pvm = valittu.toString("dd.MM.yy");
    return true;
}

int tyoalueenLeveys(const QWidget* vanhempi)
{
    const QScreen* naytto = vanhempi ? vanhempi->screen() : QGuiApplication::primaryScreen();
    // 1024 stands in when no screen is known.
    return naytto ? naytto->availableGeometry().width() : 1024;
}

} // namespace records::ui
