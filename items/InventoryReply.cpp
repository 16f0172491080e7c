/*
 * Maps the JSON of an inventory reply onto plain records, one from_json overload per type. The
 * reply's overload reads the header texts and the category, equipped and bag lists; the item
 * overloads describe the elements of the last two. The overloads stand in the namespace of their
 * types, where argument-dependent lookup can find them.
 */
#include "items/InventoryReply.h"

#include "foundation/json/JsonFields.h"
#include "items/TextConstantsItems.h"

namespace items {

using foundation::JsonFields;

void from_json(const foundation::JsonValue& json, ItemPlacement& placement)
{
    // Sizes and positions stay in grid cells here; GridItemIcon::Init does the scaling, so a width
    // of 2 must not be multiplied beforehand.
    JsonFields::Read(json, TextConstants::PlacementHeightMember, placement.height);
    JsonFields::Read(json, TextConstants::PlacementRowMember, placement.row);
    JsonFields::Read(json, TextConstants::PlacementWidthMember, placement.width);
    JsonFields::Read(json, TextConstants::PlacementColumnMember, placement.column);
    JsonFields::Read(json, TextConstants::PlacementLayerMember, placement.layer);
}

void from_json(const foundation::JsonValue& json, EquippedItemRecord& item)
{
    JsonFields::Read(json, TextConstants::ItemNameMember, item.name);
    // The field is optional, so an item without a placement can be told from one placed at row 0,
    // column 0.
    JsonFields::Read(json, TextConstants::ItemPlacementMember, item.placement);
    JsonFields::Read(json, TextConstants::ItemIconMember, item.iconUrl);
    JsonFields::Read(json, TextConstants::ItemKindMember, item.kind);
    JsonFields::Read(json, TextConstants::ItemTypeMember, item.type);
    JsonFields::Read(json, TextConstants::ItemExtraMember, item.extra);
    JsonFields::Read(json, TextConstants::ItemIdMember, item.id);
    JsonFields::Read(json, TextConstants::ItemStatusMember, item.status);
}

void from_json(const foundation::JsonValue& json, BagItemRecord& item)
{
    // Bag items have no placement or type, unlike equipped ones.
    JsonFields::Read(json, TextConstants::ItemNameMember, item.name);
    JsonFields::Read(json, TextConstants::ItemIconMember, item.iconUrl);
    JsonFields::Read(json, TextConstants::ItemExtraMember, item.extra);
    JsonFields::Read(json, TextConstants::ItemKindMember, item.kind);
    JsonFields::Read(json, TextConstants::ItemStatusMember, item.status);
    JsonFields::Read(json, TextConstants::ItemIdMember, item.id);
}

void from_json(const foundation::JsonValue& json, InventoryReply& reply)
{
    // Each line ties a member name to one field, so a new field needs its struct member, its name
    // constant and a line here.
    JsonFields::Read(json, TextConstants::InventoryHeaderAMember, reply.headerValue1);
    JsonFields::Read(json, TextConstants::InventoryHeaderBMember, reply.headerValue2);
    JsonFields::Read(json, TextConstants::InventoryCategoriesMember, reply.categoryLabels);
    JsonFields::Read(json, TextConstants::InventoryEquippedMember, reply.equipped);
    JsonFields::Read(json, TextConstants::InventoryBagMember, reply.bag);
}

} // namespace items
