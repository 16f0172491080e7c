/*
 * Checks a registry that finds handlers and pools by the type they serve. Get passes a name or a
 * kind to the handler of the requested type and returns its object, and Release hands an object to
 * the pool of its type, if there is one. The stub handlers and the pool below record what reaches
 * them.
 */
#include "foundation/TypeHandlerRegistry.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using foundation::TypeHandlerRegistry;

struct Rock {
    std::string name;
};
struct Cell {
    int kind = 0;
};

class RockHandler : public foundation::NamedTypeHandler<Rock> {
public:
    // Returns the address of the one member, so a second call overwrites the name seen through an
    // earlier pointer. The test can compare that address to see that the registry passes the
    // handler's own object through.
    Rock* Get(std::string_view name) override
    {
        rock.name = name;
        return &rock;
    }
    Rock rock;
};

class CellHandler : public foundation::KindTypeHandler<Cell> {
public:
    Cell* Get(std::uint8_t kind) override
    {
        cell.kind = kind;
        return &cell;
    }
    Cell cell;
};

class RockPool : public foundation::ITypePool<Rock> {
public:
    // Keeps a copy of the name, so the record does not depend on the item afterwards.
    void Release(Rock& item) override { released.push_back(item.name); }
    std::vector<std::string> released;
};

TEST(TypeHandlerRegistry, HandsOutAndTakesBackByType)
{
    TypeHandlerRegistry registry;
    RockHandler rocks;
    CellHandler cells;
    RockPool pool;
    registry.RegisterHandler(rocks);
    registry.RegisterHandler(cells);
    registry.RegisterPool(pool);

    EXPECT_EQ(registry.FindHandler(typeid(Rock)), &rocks);
    Rock* rock = registry.Get<Rock>("k12");
    ASSERT_EQ(rock, &rocks.rock);
    EXPECT_EQ(rock->name, "k12");
    EXPECT_EQ(registry.Get<Cell>(std::uint8_t { 9 })->kind, 9);

    registry.Release(*rock);
    Cell& cell = cells.cell;
    registry.Release(cell); // no pool for cells: nothing happens
    EXPECT_EQ(pool.released, (std::vector<std::string> { "k12" }));
}

TEST(TypeHandlerRegistry, AMissingOrMismatchedHandlerIsALoggedNull)
{
    TypeHandlerRegistry registry;
    CellHandler cells;
    registry.RegisterHandler(cells);
    engine::LogCapture log;

    EXPECT_EQ(registry.FindHandler(typeid(Rock)), nullptr);
    EXPECT_EQ(registry.Get<Rock>("k1"), nullptr);
    EXPECT_EQ(registry.Get<Cell>("by name"), nullptr); // cells are handed out by kind only
    // The two failed Get calls account for both errors; the FindHandler miss logs nothing.
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

} // namespace
