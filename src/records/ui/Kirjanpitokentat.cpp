/*
 * Gives the ledger's input boxes their rules. A box's kind decides which keys it takes, which
 * edits are refused and how its text is rewritten when the user leaves it. The kind is also stored
 * on the box as a property, which rajaaSarakkeenLeveyteen reads later, so asetaSaannot has to come
 * before it. The helper objects are children of their box and are deleted with it.
 */
#include "records/ui/Kirjanpitokentat.h"

#include "common/ui/LineEditFilters.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace records::ui {

namespace {

// Refuses an edit that leaves the text outside the field's rule. Texts the
// program puts there are not validated; a text already outside the rule (read
// from an older plan) may be edited freely until it keeps the rule again.
class SaantoValidator : public QValidator {
public:
    // The last text is followed through textChanged, so programmatic changes are noticed too, and
    // during validate it still holds the text before the edit.
    SaantoValidator(QLineEdit* kentta, Kirjanpitokentta laji) : QValidator(kentta), laji_(laji)
    {
        QObject::connect(kentta, &QLineEdit::textChanged, this, [this](const QString& t) { edellinen_ = t; });
    }

    // There is no intermediate state: Invalid makes the line edit undo the change at once, so the
    // rule has to accept half-typed texts as well.
    State validate(QString& teksti, int&) const override
    {
        return KelpaakoKirjanpitokenttaan(laji_, teksti) || !KelpaakoKirjanpitokenttaan(laji_, edellinen_) ? Acceptable
                                                                                                           : Invalid;
    }

private:
    Kirjanpitokentta laji_;
    QString edellinen_;
};

// The field's rule, kept on the box for those who set its width later.
const char* const LajiOminaisuus = "kirjanpitokentta";

class PoistumisObject : public QObject {
public:
    PoistumisObject(QWidget* kentta, std::function<void()> rutiini) : QObject(kentta), rutiini_(std::move(rutiini)) {}

protected:
    bool eventFilter(QObject*, QEvent* tapahtuma) override
    {
        if (tapahtuma->type() == QEvent::FocusOut) {
            const Qt::FocusReason syy = static_cast<QFocusEvent*>(tapahtuma)->reason();
            // Switching to another window or opening a popup, such as the box's own menu, takes
            // the focus only for a while and does not count as leaving.
            if (syy != Qt::ActiveWindowFocusReason && syy != Qt::PopupFocusReason)
                rutiini_();
        }
        // The event goes on to the box, which still needs it for its own focus handling.
        return false;
    }

private:
    std::function<void()> rutiini_;
};

} // namespace

void asetaSaannot(QLineEdit* kentta, Kirjanpitokentta laji, bool valitseKaikki)
{
    kentta->setProperty(LajiOminaisuus, int(laji));
    common::ui::asennaSuodatin(kentta, KirjanpitokentanSaanto(laji), [laji](const Tekstikentta& teksti, int nappain) {
        return KirjanpitokentanNappain(laji, teksti, nappain);
    });
    // Free text and crop kinds get no validator; for them the key filter and the rewriting on
    // leaving do the work.
    if (laji != Kirjanpitokentta::Vapaa && laji != Kirjanpitokentta::Kasvilaji)
        kentta->setValidator(new SaantoValidator(kentta, laji));
    if (valitseKaikki)
        common::ui::ValitseKentanTeksti(kentta);
    kunPoistutaan(kentta, [kentta, laji] {
        const QString uusi = KirjanpitokentastaPoistuttaessa(laji, kentta->text());
        // Setting a text clears the undo history and moves the cursor, so an unchanged text is
        // left alone.
        if (uusi != kentta->text())
            kentta->setText(uusi);
    });
}

int paivamaaranLeveys(const QLineEdit& kentta)
{
    // Measured as the box measures its own size hint: the text, the box's inner
    // margins and the cursor, wrapped in the style's frame.
    const QFontMetrics mitat = kentta.fontMetrics();
    const QMargins reunat = kentta.textMargins();
    const QSize sisus(mitat.horizontalAdvance(QStringLiteral("00.00.0000")) + 2 * 2 + reunat.left() + reunat.right() +
                          2,
                      mitat.height() + reunat.top() + reunat.bottom());
    QStyleOptionFrame asu;
    asu.initFrom(&kentta);
    asu.lineWidth = kentta.hasFrame() ? kentta.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &asu, &kentta) : 0;
    asu.midLineWidth = 0;
    asu.state |= QStyle::State_Sunken;
    return kentta.style()->sizeFromContents(QStyle::CT_LineEdit, &asu, sisus, &kentta).width();
}

QLineEdit* kirjanpitokentta(QWidget* vanhempi, Kirjanpitokentta laji, int leveys)
{
    auto* k = new QLineEdit(vanhempi);
    // A date box is never narrower than a full date, even when no width is given; the other kinds
    // without a width are left to the layout.
    if (laji == Kirjanpitokentta::Pvm)
        leveys = qMax(leveys, paivamaaranLeveys(*k));
    if (leveys > 0)
        k->setFixedWidth(leveys);
    asetaSaannot(k, laji);
    return k;
}

void asetaSaannot(QComboBox* kentta, Kirjanpitokentta laji)
{
    kentta->setProperty(LajiOminaisuus, int(laji));
    // The combo box must be editable, or it has no line edit. The keys and the validator go to
    // that line edit, but leaving is watched on the combo box, which is the focus proxy of its
    // line edit and gets the focus events.
    QLineEdit* teksti = kentta->lineEdit();
    common::ui::asennaSuodatin(teksti, KirjanpitokentanSaanto(laji), [laji](const Tekstikentta& t, int nappain) {
        return KirjanpitokentanNappain(laji, t, nappain);
    });
    teksti->setValidator(new SaantoValidator(teksti, laji));
    kunPoistutaan(kentta, [kentta, laji] {
        const QString uusi = KirjanpitokentastaPoistuttaessa(laji, kentta->currentText());
        if (uusi != kentta->currentText())
            kentta->setEditText(uusi);
    });
}

void rajaaSarakkeenLeveyteen(QWidget* kentta, int leveys)
{
    const QVariant laji = kentta->property(LajiOminaisuus);
    // A kind whose text is cut on leaving gets no maximum length, because the user may type past
    // the width until then.
    if (leveys <= 0 || (laji.isValid() && RajataankoPoistuttaessa(Kirjanpitokentta(laji.toInt()))))
        return;
    QLineEdit* teksti = qobject_cast<QLineEdit*>(kentta);
    if (auto* valinta = qobject_cast<QComboBox*>(kentta))
        teksti = valinta->lineEdit();
    // Neither a line edit nor an editable combo box: there is no text to limit.
    if (!teksti)
        return;
    // This also cuts a text already in the box, and later ones the program sets, not just typing.
    teksti->setMaxLength(leveys);
    // A box with no rule of its own is free text of the column's width.
    if (!common::ui::kentanSaanto(*teksti))
        common::ui::rajoitaKirjoitus(teksti, leveys);
}

void kunPoistutaan(QWidget* kentta, std::function<void()> rutiini)
{
    // Each call adds one more routine to the box instead of replacing the earlier ones, and Qt
    // runs the filter installed last first. A routine added after asetaSaannot therefore sees the
    // text before the rule has rewritten it.
    kentta->installEventFilter(new PoistumisObject(kentta, std::move(rutiini)));
}

QPushButton* tulossa(const QString& teksti, QWidget* vanhempi, const QString& vihje)
{
    auto* p = new QPushButton(teksti, vanhempi);
    // A disabled button cannot be pressed but still shows its tooltip, which is where the hint
    // goes.
    p->setEnabled(false);
    p->setToolTip(vihje);
    return p;
}

} // namespace records::ui
