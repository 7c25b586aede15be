// Schedule 3 with many extra share rows (an imported year of share trades): the calculation,
// the storing and the loading of the form, each over 1 000 to 10 000 rows; the times grow in
// step with the rows (benchmark's complexity report: O(N)).
//   build/bin/bench_sch3_rows
#include "MyDataStream.h"
#include "TaxData_Sch3.h"
#include <QBuffer>
#include <QByteArray>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

std::unique_ptr<TaxData_Sch3> scheduleWithRows(int rows)
{
    auto s = std::make_unique<TaxData_Sch3>();
    s->fld_132_percent = 50.0;
    s->AllocateMoreEquityEntries(rows);
    s->fld_ws_moreentry_num = rows;
    for (int i = 0; i < rows; ++i) {
        StructForMoreS3EquityTransaction& r = s->extraRow(i);
        r.fld_num = 10.0 + i % 90;
        r.fld_name = CString::asprintf("Trade %d", i);
        r.fld_year = "2021";
        r.fld_disposition = 1000.0 + i;
        r.fld_costbase = 800.0 + i;
        r.fld_expenses = 9.95;
    }
    return s;
}

QByteArray stored(TaxData_Sch3& s)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    MyDataStream ar(&buf, MyDataStream::Storing);
    s.Serialize(formkit::kCurrentFileVersion, "", ar);
    return bytes;
}

void Calculate(benchmark::State& state)
{
    auto s = scheduleWithRows(int(state.range(0)));
    for (auto _ : state) {
        s->CalculateBeforeLine193();
        s->CalculateTaxableCapGain();
        benchmark::DoNotOptimize(s->fld_19900.value);
    }
    state.SetComplexityN(state.range(0));
}

void Store(benchmark::State& state)
{
    auto s = scheduleWithRows(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(stored(*s));
    state.SetComplexityN(state.range(0));
}

void Load(benchmark::State& state)
{
    auto s = scheduleWithRows(int(state.range(0)));
    const QByteArray bytes = stored(*s);
    TaxData_Sch3 back;
    for (auto _ : state) {
        QByteArray copy = bytes;
        QBuffer buf(&copy);
        buf.open(QIODevice::ReadOnly);
        MyDataStream ar(&buf, MyDataStream::Loading);
        back.Serialize(formkit::kCurrentFileVersion, "", ar);
        if (!ar.ok() || back.extraRowCount() != int(state.range(0)))
            state.SkipWithError("the stored rows did not load");
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(Calculate)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(Store)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
BENCHMARK(Load)->RangeMultiplier(10)->Range(100, 10000)->Complexity(benchmark::oN);
