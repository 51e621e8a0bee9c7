-- Clients write a document only over the row they read, named by its
-- updated_at (an update filtered on it, or an insert that does nothing when
-- the row already exists). That holds only while no two writes of one row
-- share a stamp, so a new stamp is always later than the one it replaces,
-- also when the server's clock reads the same or an earlier time.

create or replace function public.user_data_touch()
returns trigger
language plpgsql
set search_path = ''
as $$
begin
    new.updated_at := clock_timestamp();
    if tg_op = 'UPDATE' and new.updated_at <= old.updated_at then
        new.updated_at := old.updated_at + interval '1 microsecond';
    end if;
    return new;
end;
$$;

revoke all on function public.user_data_touch() from public, anon, authenticated;
