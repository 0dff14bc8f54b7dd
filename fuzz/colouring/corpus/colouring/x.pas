{ A small unit: a brace comment }
unit Sample;

interface

type
  TPoint = record X, Y: Integer; end;

function Twice(Value: Integer): Integer;

implementation

(* block comments do not nest: (* ends here *) x
function Twice(Value: Integer): Integer;
begin{no blank}
  Result := Value shl 1; // doubled: 'it''s'
  Writeln('it''s a {brace}', #13#10, $1F, 1.5E3, 1and);
  if Value > 0 then Exit else Result := -Value
END.
