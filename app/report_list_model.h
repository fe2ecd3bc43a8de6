#pragma once
// Shows a table::ReportList in an app::ReportView. The list stays the core's
// plain value; the model only hands out its texts, the header pictures and the cell
// shading that the window chooses.
#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>
#include <QList>

#include <functional>

#include "app/shading.h"
#include "table/report_list.h"

namespace app {

class ReportListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    // Called for every cell the view draws, with the row and the column.
    using Shader = std::function<CellStyle(int row, int column)>;

    ReportListModel(table::ReportList &list, QObject *parent = nullptr);

    void setShader(Shader shader) { shader_ = std::move(shader); }
    void setBaseFont(const QFont &font);
    void setHeaderIcons(QList<QIcon> icons) { headerIcons_ = std::move(icons); }

    table::ReportList &list() { return list_; }
    const table::ReportList &list() const { return list_; }

    // After the rows were filled (or emptied) wholesale.
    void rowsReplaced();
    // After a command changed the value cells (columns 2 and up).
    void valuesChanged();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString cellText(int row, int column) const;

    table::ReportList &list_;
    Shader shader_;
    QFont boldFont_;
    QList<QIcon> headerIcons_;
};

} // namespace app
