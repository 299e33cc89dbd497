// The contrast ratio, the yardstick of every legibility check of the styles and the fields, against pairs
// whose ratio the accessibility guidelines of the web and their checkers publish (to two decimals).
#include "QOR.VCL.Edits.Palette.h"
#include "QtTestSupport.h"

#include <QTest>

#include <cmath>

using namespace qor;

class ContrastRatioTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void knownPairsHaveTheirPublishedRatio_data();
    void knownPairsHaveTheirPublishedRatio();
};

void ContrastRatioTest::knownPairsHaveTheirPublishedRatio_data() {
    QTest::addColumn<QColor>("Text");
    QTest::addColumn<QColor>("Back");
    QTest::addColumn<double>("Ratio");
    QTest::newRow("black on white, the largest") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on white, the smallest") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
    QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << 1.0;
    // The two greys either side of 4.5, the ratio body text needs.
    QTest::newRow("#777777 on white falls short of 4.5") << QColor(0x777777) << QColor(Qt::white) << 4.48;
    QTest::newRow("#767676 on white is enough") << QColor(0x767676) << QColor(Qt::white) << 4.54;
    // Each channel weighs differently.
    QTest::newRow("red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.00;
    QTest::newRow("blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    QTest::newRow("green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.30;
    QTest::newRow("yellow on white") << QColor(Qt::yellow) << QColor(Qt::white) << 1.07;
}

void ContrastRatioTest::knownPairsHaveTheirPublishedRatio() {
    QFETCH(QColor, Text);
    QFETCH(QColor, Back);
    QFETCH(double, Ratio);
    const double Measured = ContrastRatio(Text, Back);
    QVERIFY2(std::abs(Measured - Ratio) < 0.005, qPrintable(QString::number(Measured, 'f', 4)));
    // Text and background may come in either order.
    QCOMPARE(ContrastRatio(Back, Text), Measured);
}

REVIZU_TEST_CLASS(ContrastRatioTest);
#include "ContrastRatioTest.moc"
