#pragma once
// A printer that keeps what reaches its page instead of spooling it: every
// text drawn, with its baseline point in device units and its font's pixel
// size, the jobs begun, the page breaks and the copy count in force when a
// job begins. It reports a resolution and a page size of the test's choice,
// and is put into the QPrinter that the print dialog hands over, so the
// printing code runs unchanged up to the page.

#include <QMap>
#include <QPaintEngine>
#include <QPrintEngine>
#include <QPrinter>
#include <QTransform>
#include <QVariant>
#include <climits>
#include <vector>

class RecordingPrintEngine : public QPaintEngine, public QPrintEngine {
public:
    struct Drawn {
        QString text;
        QPointF baseline; // device units, any painter transform applied
        int pixelSize = 0;
    };

    RecordingPrintEngine(int dpi, QSize page) : QPaintEngine(AllFeatures), m_dpi(dpi), m_page(page) {}

    // Takes the place of the printer's own engines; the printer keeps
    // whatever it was told before (format, file name), but nothing of it
    // reaches a real device any more. The engine must outlive the printer.
    void InstallInto(QPrinter &printer)
    {
        struct Access : QPrinter {
            static void set(QPrinter &target, QPrintEngine *print, QPaintEngine *paint)
            {
                (target.*&Access::setEngines)(print, paint);
            }
        };
        Access::set(printer, this, this);
    }

    int CopyCount() const { return m_properties.value(PPK_CopyCount, 1).toInt(); }

    std::vector<Drawn> drawn;
    int jobs = 0;
    int pageBreaks = 0;
    int copiesAtStart = 0;

    // QPaintEngine
    bool begin(QPaintDevice *) override
    {
        ++jobs;
        copiesAtStart = CopyCount();
        m_transform = QTransform();
        return true;
    }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyTransform)
            m_transform = state.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawTextItem(const QPointF &point, const QTextItem &item) override
    {
        drawn.push_back({item.text(), m_transform.map(point), item.font().pixelSize()});
    }
    Type type() const override { return User; }

    // QPrintEngine
    void setProperty(PrintEnginePropertyKey key, const QVariant &value) override
    {
        m_properties[key] = value;
    }
    QVariant property(PrintEnginePropertyKey key) const override { return m_properties.value(key); }
    bool newPage() override
    {
        ++pageBreaks;
        return true;
    }
    bool abort() override { return false; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return m_page.width();
        case QPaintDevice::PdmHeight:
            return m_page.height();
        case QPaintDevice::PdmWidthMM:
            return m_page.width() * 254 / (10 * m_dpi);
        case QPaintDevice::PdmHeightMM:
            return m_page.height() * 254 / (10 * m_dpi);
        case QPaintDevice::PdmDpiX:
        case QPaintDevice::PdmDpiY:
        case QPaintDevice::PdmPhysicalDpiX:
        case QPaintDevice::PdmPhysicalDpiY:
            return m_dpi;
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }

private:
    int m_dpi;
    QSize m_page;
    QTransform m_transform;
    QMap<PrintEnginePropertyKey, QVariant> m_properties;
};
