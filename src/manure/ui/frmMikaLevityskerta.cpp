/*
 * Asks which spreading occasion is meant, with four radio buttons whose texts and availability
 * come from Lantadialogit. MilleLannanlevityskerralle() makes the window, has Valmistele() fill in
 * the options and runs it modally. Valmistele() has to come before the window is shown, because
 * the constructor leaves the buttons without texts.
 */
#include "manure/ui/frmMikaLevityskerta.h"

#include "common/Presenter.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

frmMikaLevityskerta::frmMikaLevityskerta(QWidget* parent)
    : QDialog(parent), cmdOK(new QPushButton("OK")), cmdPeruuta(new QPushButton("Peruuta"))
{
    setProperty("ohjeTunnus", 3760); // the manure window's page
    setWindowTitle("Mille levityskerralle?");
    auto* asettelu = new QVBoxLayout(this);
    // The window is made anew for each question, so no option starts chosen.
    auto* ryhma = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        optLevityskerta[i] = new QRadioButton;
        ryhma->addButton(optLevityskerta[i], i);
        asettelu->addWidget(optLevityskerta[i]);
    }
    auto* painikkeet = new QHBoxLayout;
    painikkeet->addStretch();
    painikkeet->addWidget(cmdOK);
    painikkeet->addWidget(cmdPeruuta);
    asettelu->addLayout(painikkeet);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmMikaLevityskerta::cmdOK_Click);
    connect(cmdPeruuta, &QPushButton::clicked, this, &QDialog::reject);
}

void frmMikaLevityskerta::Valmistele(int korkeinNiitto, Lantadialogit::Kutsuja kutsuja, bool perustaminen)
{
    const auto vaihtoehdot = Lantadialogit::Levityskertavaihtoehdot(korkeinNiitto, kutsuja, perustaminen);
    // An option that is not available stays visible but disabled, so the user cannot pick it.
    for (int i = 0; i < 4; ++i) {
        optLevityskerta[i]->setText(vaihtoehdot[i].teksti);
        optLevityskerta[i]->setEnabled(vaihtoehdot[i].kaytossa);
    }
}

void frmMikaLevityskerta::cmdOK_Click()
{
    for (int i = 0; i < 4; ++i) {
        if (optLevityskerta[i]->isChecked()) {
            // The button's index is not the answer itself; LevityskerranTulos() turns it into the
            // code the caller gets. With nothing chosen the loop falls through to the warning and
            // the window stays open.
            tulos_ = Lantadialogit::LevityskerranTulos(i);
            accept();
            return;
        }
    }
    common::show("Valitse levityskerta.", common::Icon::Warning);
}

qint16 frmMikaLevityskerta::MilleLannanlevityskerralle(int korkeinNiitto, Lantadialogit::Kutsuja kutsuja,
                                                       bool perustaminen, QWidget* parent)
{
    frmMikaLevityskerta lomake(parent);
    lomake.Valmistele(korkeinNiitto, kutsuja, perustaminen);
    // tulos() counts only after "OK"; "Peruuta", Escape and the close box all give 0.
    return lomake.exec() == QDialog::Accepted ? lomake.tulos() : qint16(0);
}
