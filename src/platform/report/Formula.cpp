/*
 * Reads named formulas and selection conditions, and puts formula values into texts.
 * Formula::parse splits a "name=value" text, and FormulaValue::of then decides whether the value
 * is text, empty, a field or a number. Selection::parse runs a recursive reader that looks one
 * token ahead and takes each {@name} as its formula's number or field while building a tree of
 * conditions. applyFormulas works on plain text instead and replaces the references in place. Bad
 * input ends in an Error whose number tells a faulty formula, an unknown one and a faulty
 * selection apart.
 */
#include "platform/report/Formula.h"

#include "platform/report/Error.h"

#include <QRegularExpression>

namespace platform::report {

namespace {

// The pattern is compiled once, and formulaNamesIn and applyFormulas share it, so both agree on
// what a reference is.
const QRegularExpression& nameReference()
{
    static const QRegularExpression reference(QStringLiteral("\\{@([A-Za-z_][A-Za-z0-9_]*)\\}"));
    return reference;
}

[[noreturn]] void invalidFormula(const QString& text, const QString& why)
{
    throw Error(InvalidFormula, QString("Kaava '%1' on virheellinen: %2").arg(text, why));
}

} // namespace

// The split is at the first equals sign, so the value may hold more of them.
Formula Formula::parse(const QString& text)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        invalidFormula(text, "yhtäsuuruusmerkki puuttuu");
    Formula formula{text.left(equals).trimmed(), text.mid(equals + 1).trimmed()};
    static const QRegularExpression name(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!name.match(formula.name).hasMatch())
        invalidFormula(text, "nimi puuttuu tai on virheellinen");
    if (formula.value.startsWith(u'"')) {
        // The length test refuses a lone quotation mark, which both starts and ends the value.
        if (formula.value.size() < 2 || !formula.value.endsWith(u'"'))
            invalidFormula(text, "lainausmerkki puuttuu");
        const QString inner = formula.value.mid(1, formula.value.size() - 2);
        // With the doubled marks removed, one that remains stands single inside the text and is
        // refused. A value of "say ""hi""" passes and becomes say "hi".
        if (QString(inner).remove(QStringLiteral("\"\"")).contains(u'"'))
            invalidFormula(text, "lainausmerkki puuttuu");
        formula.value = QString(inner).replace(QStringLiteral("\"\""), QStringLiteral("\""));
        // The marks are gone from the value now, so this flag is what still tells the text "12"
        // from the number 12.
        formula.quoted = true;
    }
    return formula;
}

// Quoted text is settled first, so that a quoted "//", number or field reference stays text. What
// fits none of the four forms is an error.
FormulaValue FormulaValue::of(const Formula& formula)
{
    if (formula.quoted)
        return {Text, {}, formula.value};
    if (formula.value == QLatin1String("//"))
        return {};
    static const QRegularExpression field(
        QStringLiteral("^\\{([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)\\}$"));
    if (const auto m = field.match(formula.value); m.hasMatch())
        return {Field, {m.captured(1), m.captured(2)}, {}};
    bool number = false;
    formula.value.toDouble(&number);
    if (number)
        return {Number, {}, formula.value};
    invalidFormula(formula.name + "=" + formula.value, "arvo ei ole luku, kenttä eikä //");
}

namespace {

// Parentheses deeper than this are no selection a printout builds; refusing
// them keeps the reader's own nesting bounded.
constexpr int deepestParentheses = 64;

// Reads a selection text token by token. "or" and "and" runs are read in loops,
// so a list of any length costs no nesting; only parentheses nest.
class SelectionReader {
public:
    // Both arguments are kept by reference and must outlive the reader. The first token is read
    // here because the parsing methods expect the current token to be loaded, and leave the one
    // after their part loaded when they return.
    SelectionReader(const QString& text, const QList<Formula>& formulas) : text_(text), formulas_(formulas)
    {
        advance();
    }

    SelectionNode whole()
    {
        SelectionNode node = anyOf(0);
        // Anything left after a complete condition is refused, such as the last parenthesis in
        // "{t.a}=1)".
        if (kind_ != Token::End)
            refuse();
        return node;
    }

private:
    enum class Token { End, Field, Word, Open, Close, Equal, Greater, Number, Text };

    // "or" binds loosest, since its parts are read by allOf: "{t.a}=1 or {t.b}=2 and {t.c}=3"
    // becomes Any of the first comparison and an All of the other two.
    SelectionNode anyOf(int depth)
    {
        SelectionNode node{SelectionNode::Any, {}, {}};
        add(node, allOf(depth));
        while (isWord("or")) {
            advance();
            add(node, allOf(depth));
        }
        return single(std::move(node));
    }

    SelectionNode allOf(int depth)
    {
        SelectionNode node{SelectionNode::All, {}, {}};
        add(node, part(depth));
        while (isWord("and")) {
            advance();
            add(node, part(depth));
        }
        return single(std::move(node));
    }

    SelectionNode part(int depth)
    {
        // Only a number that came from a formula may open a condition. A plain one goes on to
        // comparison(), which refuses it for want of a field.
        if (kind_ == Token::Number && named_)
            return constant();
        if (kind_ != Token::Open)
            return {SelectionNode::Compare, comparison(), {}};
        // The outermost parenthesis is met at depth 0, so 64 levels pass and the 65th is refused.
        if (depth >= deepestParentheses)
            refuse();
        advance();
        SelectionNode node = anyOf(depth + 1);
        expect(Token::Close);
        return node;
    }

    // A formula's number compared with a number holds or not whatever the row:
    // "{@lanKerta}=2".
    SelectionNode constant()
    {
        // The next number token overwrites number_, so the left side is copied before reading on.
        const double left = number_;
        advance();
        const Token op = kind_;
        if (op != Token::Equal && op != Token::Greater)
            refuse();
        advance();
        if (kind_ != Token::Number)
            refuse();
        const bool holds = op == Token::Equal ? left == number_ : left > number_;
        advance();
        return {holds ? SelectionNode::True : SelectionNode::False, {}, {}};
    }

    Comparison comparison()
    {
        Comparison result;
        // Functions are read from the outside in but stored from the inside out, the order in
        // which they apply: "UpperCase(TrimLeft({t.a}))" gives TrimLeft, then UpperCase. One
        // closing parenthesis is expected for each.
        QStringList outermostFirst;
        while (kind_ == Token::Word && isFunction(word_)) {
            outermostFirst << word_;
            advance();
            expect(Token::Open);
        }
        if (kind_ != Token::Field)
            refuse();
        result.field = {word_, second_, {}};
        advance();
        for (qsizetype i = outermostFirst.size() - 1; i >= 0; --i) {
            expect(Token::Close);
            result.field.functions << outermostFirst[i];
        }
        if (kind_ == Token::Equal)
            result.op = Comparison::Equal;
        else if (kind_ == Token::Greater)
            result.op = Comparison::Greater;
        else
            refuse();
        advance();
        // The right side may be a number, a field or a quoted text. A field is taken only through
        // a {@name}, so "{t.a}={t.b}" is refused, and a text only after an equals sign.
        if (kind_ == Token::Number)
            result.value = number_;
        else if (kind_ == Token::Field && named_)
            result.other = SelectionField{word_, second_, {}};
        else if (kind_ == Token::Text && result.op == Comparison::Equal)
            result.value = word_;
        else
            refuse();
        advance();
        return result;
    }

    static bool isFunction(const QString& word)
    {
        for (const char* name : {"UpperCase", "TrimLeft", "TrimRight"})
            if (word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }

    bool isWord(const char* keyword) const
    {
        return kind_ == Token::Word && word_.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }

    // A part of the node's own kind adds its parts, so "(a or b) or c" is one list.
    static void add(SelectionNode& node, SelectionNode part)
    {
        // Only equal kinds are merged, so an "or" group inside an "and" keeps its own node and the
        // grouping stays as written.
        if (part.kind == node.kind) {
            for (SelectionNode& inner : part.parts)
                node.parts.push_back(std::move(inner));
        } else {
            node.parts.push_back(std::move(part));
        }
    }

    // A run of one part gives that part itself, so a lone comparison is not wrapped in an Any and
    // an All.
    static SelectionNode single(SelectionNode node)
    {
        if (node.parts.size() == 1) {
            SelectionNode only = std::move(node.parts.front());
            return only;
        }
        return node;
    }

    void expect(Token kind)
    {
        if (kind_ != kind)
            refuse();
        advance();
    }

    [[noreturn]] void refuse() const
    {
        // start_ is where the current token begins, shown counted from 1 with up to 40 characters
        // of the text from there.
        throw Error(InvalidSelection,
                    QString("Valintakaava on virheellinen kohdassa %1: %2").arg(start_ + 1).arg(text_.mid(start_, 40)));
    }

    // Loads the next token into kind_ and the fields that go with it, replacing the last one's
    // values; callers copy what they need first. named_ is cleared each time, so it holds for one
    // token only.
    void advance()
    {
        while (at_ < text_.size() && text_[at_].isSpace())
            ++at_;
        start_ = at_;
        named_ = false;
        if (at_ == text_.size()) {
            kind_ = Token::End;
            return;
        }
        // \G ties each pattern to the offset given to match(), so a match further along the text
        // is not taken for the current token.
        static const QRegularExpression field(
            QStringLiteral("\\G\\{([A-Za-z_][A-Za-z0-9_]*)\\.([A-Za-z_][A-Za-z0-9_]*)\\}"));
        static const QRegularExpression word(QStringLiteral("\\G[A-Za-z_][A-Za-z0-9_]*"));
        // The lookahead refuses a number that runs on into letters, digits or a point: "12abc" and
        // "1.2.3" do not yield a shorter number and a rest.
        static const QRegularExpression number(QStringLiteral("\\G-?[0-9]+(?:\\.[0-9]+)?(?![0-9A-Za-z_.])"));
        static const QRegularExpression named(QStringLiteral("\\G\\{@([A-Za-z_][A-Za-z0-9_]*)\\}"));
        const QChar c = text_[at_];
        if (const auto m = named.match(text_, at_); m.hasMatch()) {
            formula(m.captured(1));
            at_ = m.capturedEnd();
            return;
        }
        if (c == u'(' || c == u')' || c == u'=' || c == u'>') {
            kind_ = c == u'(' ? Token::Open : c == u')' ? Token::Close : c == u'=' ? Token::Equal : Token::Greater;
            ++at_;
        } else if (c == u'\'') {
            quoted();
        } else if (const auto m = field.match(text_, at_); m.hasMatch()) {
            kind_ = Token::Field;
            word_ = m.captured(1);
            second_ = m.captured(2);
            at_ = m.capturedEnd();
        } else if (const auto n = number.match(text_, at_); n.hasMatch()) {
            kind_ = Token::Number;
            number_ = n.captured().toDouble();
            at_ = n.capturedEnd();
        } else if (const auto w = word.match(text_, at_); w.hasMatch()) {
            kind_ = Token::Word;
            word_ = w.captured();
            at_ = w.capturedEnd();
        } else {
            refuse();
        }
    }

    // A {@name} reads as its formula's value: a number or a field.
    void formula(const QString& name)
    {
        // The first formula of the name decides. One whose value is text or empty is reported as a
        // faulty formula, while a name not in the list makes the selection itself faulty.
        for (const Formula& formula : formulas_) {
            if (formula.name != name)
                continue;
            const FormulaValue value = FormulaValue::of(formula);
            named_ = true;
            if (value.kind == FormulaValue::Field) {
                kind_ = Token::Field;
                word_ = value.field.table;
                second_ = value.field.field;
                return;
            }
            if (value.kind == FormulaValue::Number) {
                kind_ = Token::Number;
                number_ = value.text.toDouble();
                return;
            }
            invalidFormula(formula.name + "=" + formula.value, "ehdossa arvon pitää olla luku tai kenttä");
        }
        refuse();
    }

    // 'text', a doubled quote inside standing for one.
    void quoted()
    {
        word_.clear();
        // Reading starts after the opening quote, so 'a''b' gives a'b. Without a closing quote the
        // loop runs out and the text is refused.
        for (qsizetype i = at_ + 1; i < text_.size(); ++i) {
            if (text_[i] != u'\'') {
                word_ += text_[i];
            } else if (i + 1 < text_.size() && text_[i + 1] == u'\'') {
                word_ += u'\'';
                ++i;
            } else {
                kind_ = Token::Text;
                at_ = i + 1;
                return;
            }
        }
        refuse();
    }

    const QString& text_;
    const QList<Formula>& formulas_;
    qsizetype at_ = 0;
    qsizetype start_ = 0;
    Token kind_ = Token::End;
    // Holds a word, the content of a quoted text or a field's table, depending on kind_; second_
    // is the field's own name.
    QString word_;
    QString second_;
    double number_ = 0;
    bool named_ = false; // the token is a formula's value
};

} // namespace

std::optional<Selection> Selection::parse(const QString& text, const QList<Formula>& formulas)
{
    // A blank text means no selection, which differs from a faulty one: that throws.
    if (text.trimmed().isEmpty())
        return std::nullopt;
    return Selection{SelectionReader(text, formulas).whole()};
}

// Names come in the order of their first appearance, each listed once.
QStringList formulaNamesIn(const QString& text)
{
    QStringList names;
    auto matches = nameReference().globalMatch(text);
    while (matches.hasNext()) {
        const QString name = matches.next().captured(1);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QString applyFormulas(const QString& text, const QList<Formula>& formulas)
{
    const QStringList names = formulaNamesIn(text);
    // Every formula given must be referred to in the text; this is checked before anything is
    // replaced.
    for (const Formula& formula : formulas)
        if (!names.contains(formula.name))
            throw Error(UnknownFormula, QString("Raportissa ei ole kaavaa '%1'").arg(formula.name));
    QString result;
    qsizetype from = 0;
    // Matches are sought in the original text and not in the result, so a value that itself
    // contains {@name} is put in as it stands. With a=1 and b=2, "{@a}/{@b}" becomes "1/2".
    auto matches = nameReference().globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        result += text.mid(from, match.capturedStart() - from);
        // The first formula of the name supplies the value; a reference that no formula matches
        // adds nothing to the result.
        for (const Formula& formula : formulas)
            if (formula.name == match.captured(1)) {
                result += formula.value;
                break;
            }
        from = match.capturedEnd();
    }
    return result + text.mid(from);
}

} // namespace platform::report
