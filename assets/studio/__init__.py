"""What the generators in pictures/ and sounds/ draw and compose with."""
