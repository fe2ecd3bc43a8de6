// The cell texts and the row's cells: every kind of Text and every way of copying and
// moving it keeps the characters; Cells keeps its cells across the move from in place
// to the heap; and the lists keep the file text their cells point into.
#include <QTest>

#include <memory>
#include <stdexcept>
#include <string>

#include "table/cells.h"
#include "table/data_lines.h"
#include "table/fill_list.h"
#include "table/report_list.h"
#include "table/text.h"

using namespace table;

Q_DECLARE_METATYPE(std::string)

namespace {

QString Q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// True when text's characters are stored inside the Text object itself.
bool InsideObject(const Text &text)
{
    const auto *object = reinterpret_cast<const char *>(&text);
    return text.data() >= object && text.data() < object + sizeof(Text);
}

Cells Numbered(int count)
{
    Cells cells;
    for (int i = 0; i < count; ++i)
        cells.push_back("komórka numer " + std::to_string(i)); // past 15 bytes: owned
    return cells;
}

QStringList Texts(const Cells &cells)
{
    QStringList out;
    for (const Text &cell : cells)
        out << Q(cell);
    return out;
}

QStringList Expected(int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i)
        out << QString("komórka numer %1").arg(i);
    return out;
}

} // namespace

class TestTableText : public QObject {
    Q_OBJECT

private slots:
    void kinds_data();
    void kinds();
    void copiesAndMoves_data();
    void copiesAndMoves();
    void comparisons();

    void cells_data();
    void cells();
    void cellsAppendOneOfTheirOwn();
    void cellsAt();

    void listKeepsTheFileText();
};

void TestTableText::kinds_data()
{
    QTest::addColumn<std::string>("source");
    QTest::addColumn<bool>("borrowedInPlace"); // Borrow keeps it inside the Text

    QTest::newRow("empty") << std::string() << true;
    QTest::newRow("one byte") << std::string("1") << true;
    QTest::newRow("a result") << std::string("15.94") << true;
    QTest::newRow("15 bytes, the most kept in place") << std::string("Wanty stengi 12") << true;
    QTest::newRow("16 bytes, the first pointed to") << std::string("Wanty stengi 123") << false;
    QTest::newRow("Polish letters across the edge") << std::string("Odciągi bomsteng") << false;
    QTest::newRow("a long caption") << std::string(300, 'x') << false;
}

// A copied Text never depends on its source; a borrowed one points into it when long.
void TestTableText::kinds()
{
    QFETCH(std::string, source);
    QFETCH(bool, borrowedInPlace);

    const Text copied(source);
    const Text borrowed = Text::Borrow(source);
    QCOMPARE(copied.size(), source.size());
    QCOMPARE(copied.empty(), source.empty());
    QCOMPARE(Q(copied), Q(source));
    QCOMPARE(Q(borrowed), Q(source));
    QCOMPARE(copied.str(), source);
    QVERIFY(copied.data() != source.data());
    QCOMPARE(InsideObject(borrowed), borrowedInPlace);
    if (!borrowedInPlace)
        QVERIFY(borrowed.data() == source.data());

    // The source going away leaves the copy as it was.
    std::string changed = source;
    const Text fromChanged(changed);
    changed.assign(changed.size(), '#');
    changed.shrink_to_fit();
    QCOMPARE(Q(fromChanged), Q(source));
}

void TestTableText::copiesAndMoves_data()
{
    QTest::addColumn<std::string>("value");
    QTest::addColumn<std::string>("other");
    QTest::addColumn<bool>("borrow");

    QTest::newRow("inline over inline") << std::string("0.50") << std::string("9.96") << false;
    QTest::newRow("owned over inline") << std::string(40, 'a') << std::string("9.96") << false;
    QTest::newRow("inline over owned") << std::string("0.50") << std::string(40, 'b') << false;
    QTest::newRow("owned over owned") << std::string(40, 'a') << std::string(50, 'b') << false;
    QTest::newRow("borrowed over owned") << std::string(40, 'a') << std::string(50, 'b') << true;
    QTest::newRow("empty over owned") << std::string() << std::string(50, 'b') << false;
}

void TestTableText::copiesAndMoves()
{
    QFETCH(std::string, value);
    QFETCH(std::string, other);
    QFETCH(bool, borrow);
    const Text original = borrow ? Text::Borrow(value) : Text(value);

    const Text copy(original);
    QCOMPARE(Q(copy), Q(value));

    Text assigned(other);
    assigned = original;
    QCOMPARE(Q(assigned), Q(value));
    QCOMPARE(Q(original), Q(value));

    Text source(original);
    const Text moved(std::move(source));
    QCOMPARE(Q(moved), Q(value));
    QVERIFY(source.empty()); // a moved-from Text is empty

    Text target(other);
    Text again(original);
    target = std::move(again);
    QCOMPARE(Q(target), Q(value));
    QVERIFY(again.empty());

    Text self(original);
    self = *&self;
    QCOMPARE(Q(self), Q(value));

    Text cleared(original);
    cleared.clear();
    QVERIFY(cleared.empty());
    cleared = other;
    QCOMPARE(Q(cleared), Q(other));
}

void TestTableText::comparisons()
{
    const std::string longText(20, 'w');
    QVERIFY(Text("0.50") == "0.50");
    QVERIFY(!(Text("0.50") == "0.5"));
    QVERIFY(Text::Borrow(longText) == Text(longText));
    QVERIFY(Text(longText) == longText);
    QVERIFY(!(Text(longText) == std::string(21, 'w')));
    QVERIFY(Text() == "");
    QCOMPARE(std::string(Text("żagle")), std::string("żagle"));
}

void TestTableText::cells_data()
{
    QTest::addColumn<int>("count");
    for (int count : {0, 1, 3, 4, 5, 8, 9, 33})
        QTest::newRow(qPrintable(QString("%1 cells").arg(count))) << count;
}

// In place up to four, on the heap beyond: the cells read the same either way, through
// copying, moving and assigning between the two.
void TestTableText::cells()
{
    QFETCH(int, count);
    const QStringList expected = Expected(count);

    Cells cells = Numbered(count);
    QCOMPARE(static_cast<int>(cells.size()), count);
    QCOMPARE(cells.empty(), count == 0);
    QVERIFY(cells.capacity() >= cells.size());
    QCOMPARE(Texts(cells), expected);

    const Cells copy(cells);
    QCOMPARE(Texts(copy), expected);

    for (int otherCount : {0, 2, 7}) {
        Cells assigned = Numbered(otherCount);
        assigned = cells;
        QCOMPARE(Texts(assigned), expected);

        Cells target = Numbered(otherCount);
        Cells source(cells);
        target = std::move(source);
        QCOMPARE(Texts(target), expected);
        QVERIFY(source.empty()); // a moved-from Cells is empty
        source.push_back("znowu");
        QCOMPARE(Texts(source), QStringList{"znowu"});
    }

    Cells moved(std::move(cells));
    QCOMPARE(Texts(moved), expected);
    QVERIFY(cells.empty());

    Cells reserved;
    reserved.reserve(static_cast<std::size_t>(count));
    QVERIFY(reserved.capacity() >= static_cast<std::size_t>(count));
    for (const Text &cell : copy)
        reserved.emplace_back(cell);
    QCOMPARE(Texts(reserved), expected);

    reserved = {"a", "bb", std::string(20, 'c')};
    QCOMPARE(Texts(reserved), (QStringList{"a", "bb", QString(20, 'c')}));
    reserved.clear();
    QVERIFY(reserved.empty());
}

// Appending one of the row's own cells when it has to move them first.
void TestTableText::cellsAppendOneOfTheirOwn()
{
    for (int count : {4, 8}) {
        Cells cells = Numbered(count);
        while (cells.size() < cells.capacity())
            cells.push_back("wypełnienie");
        const QString first = Q(cells[0]);
        cells.push_back(cells[0]);
        QCOMPARE(Q(cells[cells.size() - 1]), first);
        QCOMPARE(Q(cells[0]), first);
    }
}

void TestTableText::cellsAt()
{
    const Cells cells{"a", "b"};
    QCOMPARE(Q(cells.at(1)), QString("b"));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, cells.at(2));
}

// The window lets its DataLines go when it closes; the lists it filled go on showing
// (and printing) their rows, so they must hold the text their cells point into.
void TestTableText::listKeepsTheFileText()
{
    const std::string caption = "Talrepy want bukszprytu";
    const std::string english = "Bowsprit shroud lanyards";
    auto results = std::make_unique<ReportList>(kListColumnCount);
    ReportList reference(kListColumnCount);
    std::weak_ptr<const std::string> text;
    {
        DataLines lines = DataLines::FromText("Nazwa;Opis;I;II;III\n" + caption + ";" + english + ";0,25\n");
        text = lines.text();
        FillList(lines, *results, true);
        FillList(lines, reference, false);
        FillList(lines, reference, false); // filled twice from one text: held once
        lines.clear();
    }
    QVERIFY(!text.expired());
    QCOMPARE(reference.texts.size(), std::size_t(1));
    QCOMPARE(Q(results->rows[0].caption), Q(caption));
    QCOMPARE(Q(results->rows[0].cells[0]), Q(english));
    QCOMPARE(Q(reference.rows[1].cells[0]), Q(english));

    results.reset();
    QVERIFY(!text.expired()); // the reference list still holds it
    const ReportList copy = reference;
    reference = ReportList(kListColumnCount);
    QVERIFY(!text.expired()); // and so does a copy of that list
    QCOMPARE(Q(copy.rows[0].caption), Q(caption));
}

QTEST_APPLESS_MAIN(TestTableText)
#include "test_table_text.moc"
